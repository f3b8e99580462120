/*
 * Describes why and from where a purchase was started, as plain records of strings. An
 * IapSourceReason holds a place in the game together with an IapReason; the named functions build
 * the known values, so that callers need not spell the strings.
 */
#pragma once

#include <string>

class JsonMapper;

/// What made the player look at a purchase.
struct IapReason {
    std::string Reason;
    std::string Target;

    bool operator==(const IapReason&) const = default;
    void Map(JsonMapper& m);

    static IapReason SpinButton() { return {"spin_button"}; }
    static IapReason ButtonGetMoreGoldenPieces() { return {"button_get_more_golden"}; }
    // Location 3 gives {"button_use_puzzle_piece", "3"}; ButtonUseGoldenPiece(3) differs from it
    // in the first string only.
    static IapReason ButtonUseGoldenPieceOnItem(int location) {
        return {"button_use_puzzle_piece", std::to_string(location)};
    }
    static IapReason ButtonUseGoldenPiece(int location) {
        return {"button_use_golden_piece", std::to_string(location)};
    }
    static IapReason TimedUpdate() { return {"timed_auto"}; }
    static IapReason Auto() { return {"auto_popup"}; }
    static IapReason ClickedOnHeader() { return {"clicked_on_header"}; }
    static IapReason IAPBought(std::string productID) { return {"iap_bought", std::move(productID)}; }
    static IapReason SpinnerSectionOutOfSpins() { return {"spinner_section_out_of_spins"}; }
    static IapReason PuzzlesGetMorePieces() { return {"ui_puzzles_get_more_pieces"}; }
    static IapReason UITolSpecialOfferClicked() { return {"ui_tol_special_offer_clicked"}; }
    static IapReason UITolSpeedupCarsGetMore() { return {"ui_tol_speedup_car_get_more"}; }
};

/// Where in the game a purchase was started.
struct IapSourceReason {
    std::string Source;
    IapReason Reason;

    bool operator==(const IapSourceReason&) const = default;
    void Map(JsonMapper& m);

    // Reason stays empty here, as in the other places below. The result is not equal to a default
    // record, whose Source is empty.
    static IapSourceReason None() { return {"none"}; }
    static IapSourceReason InLevel() { return {"in-level"}; }
    static IapSourceReason HomeScreen() { return {"home-screen"}; }
    static IapSourceReason BuildScreen() { return {"build-screen"}; }
};
