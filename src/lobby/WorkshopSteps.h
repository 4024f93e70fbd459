#pragma once
// The workshop's steps after an upgrade answer, passed as the args' state of
// RefreshHubPanel(Workshop): the result view, the grade-up's kits leaving the inventory, the smith,
// and the grade-up's outcome (args.flag true on success).
namespace workshopsteps {
constexpr int kUpgradeResult = 1, kGradeUpMaterials = 2, kGradeUpEffect = 3, kGradeUpOutcome = 4;
}
