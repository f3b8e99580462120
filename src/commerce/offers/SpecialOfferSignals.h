#pragma once

/// A small sync has replaced the list of offers.
struct SpecialOffersUpdatedSignal {};

/// The upload of a save-and-sync is stored, and the full load that brings new offers is about to start.
struct SpecialOffersRefreshFromServer {};
