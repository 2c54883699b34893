/*
 * Ties each field of the record to a key and copies the pack's id, left empty for a null pack.
 */
#include "game/model/LevelSave.h"

#include "game/model/Pack.h"

LevelSave::LevelSave(const Pack* pack, int level) : pack_id(pack ? pack->GetId() : std::string()), level_id(level) {
    _AddField("_pack_id", pack_id);
    _AddField("_level_id", level_id);
    _AddField("_state", state);
    _AddField("_custom_state", custom_state);
    _AddField("_stats", stats);
}
