/*
 * Lists the JSON fields of the structured settings and registers the keys that MatchConfigs.h
 * declares. A new key needs a line in both places.
 */
#include "game/match/records/MatchConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(PairtileDifficultyConfig, WinStreakRequirement, WinStreakIncrease, LossDecrease)
JSON_FIELDS(PairtileDifficultyData, Difficulty, Level)
JSON_FIELDS(PairtileLevelEntry, Id, DifficultyVisual, Data)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::HomeNextFlow);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableOutOfSpaceTutorial);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableMatchTutorial);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableBombTutorial);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableMagnetTutorial);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableHiddenObjectTutorial);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableCurtainsTutorial);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableFrameTutorial);
// Read by HomeController::OnMainSceneReady, where it keeps a player at level 1 on the home screen.
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::StartInHome);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::ShowSurvey);
// Its value is plain Json, so it needs no field list above.
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::PairtileLevelDatas);
// The namespace matters here, since a struct has the same name as the key.
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::PairtileDifficultyConfig);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::GameLevelConfig);
