#include "explore/AdBoxObj.h"

#include "data/SubUtill.h"

void AdBoxObj::Init(const MapManager::InGameAdBoxData& row) {
    m_pAdBoxData = &row;
    m_iBuffPackId = SubUtill::GetTwoArrayRandomValue(row.m_aAddBuffPackSetRate);
}
