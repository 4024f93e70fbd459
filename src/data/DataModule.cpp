/*
 * Passes registration on to CsvManager, which registers its own tables.
 */
#include "data/DataModule.h"

#include "data/CsvManager.h"

void DataModule::Register() { CsvManager::RegisterOwnTables(); }
