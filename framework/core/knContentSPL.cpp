/*
 * Hands the content's name to knSPLDataList as the path, then calls the base Load.
 */
#include "framework/core/knContentSPL.h"

#include "framework/ui/knSPLDataList.h"

void knContentSPL::Load() {
    knSPLDataList::Load(GetName());
    knContent::Load();
}
