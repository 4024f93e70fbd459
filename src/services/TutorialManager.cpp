/*
 * Builds the one instance when first asked and returns it afterwards.
 */
#include "services/TutorialManager.h"

TutorialManager& TutorialManager::Instance() {
    if (!m_pInst) m_pInst = std::make_unique<TutorialManager>();
    return *m_pInst;
}
