#pragma once

/// The main scene has become the active one.
struct MainSceneReadySignal {};
