/*
 * Registers the fields to save under fixed keys, which existing saves depend on.
 */
#include "game/model/ZoomPopupData.h"

ZoomPopupData::ZoomPopupData() {
    _AddField("_sizes_played", sizes_played);
    _AddField("_successive_levels_without_zoom", successive_levels_without_zoom);
    _AddField("_times_displayed_hint", times_displayed_hint);
}
