#pragma once

/// Whether the law asks for this player's consent to personalised advertising.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// The ads platform's record of the player's consent.
class IAdsConsent {
public:
    virtual ~IAdsConsent() = default;
    virtual ConsentDialogState DialogState() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consents) = 0;
};
