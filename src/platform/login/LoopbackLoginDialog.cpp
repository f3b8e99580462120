#include "engine/input/Input.h"
#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "platform/login/LoopbackFacebookLogin.h"

#include <array>

/// The desktop network's own sheet: it asks which account to log in with, or whether to send an app request. It
/// stands for the network's, so it is none of the game's windows.
class LoopbackLoginDialog final : public Component {
    static constexpr size_t Rows = 6;

    void Awake() override {
        for (size_t i = 0; i < Rows; ++i) {
            _rows[i] = _accounts->FindDeep("Account" + std::to_string(i + 1));
            if (SceneObject* row = _rows[i])
                if (auto* button = row->GetComponent<Button>())
                    button->Clicked.Add(this, [this, i] { Pick(i); });
        }
        _newAccount->Clicked.Add(this, [this] { _login->PickNewAccount(); });
        _send->Clicked.Add(this, [this] { _login->Confirm(); });
        _cancel->Clicked.Add(this, [this] { _login->Cancel(); });
        _login->PromptChanged.Add(this, &LoopbackLoginDialog::Show);
        Show();
    }

    // The sheet wants an answer, as the game's own choice of an account does: the back key leaves it open, and the
    // window under it too. It comes before the windows' watch of that key in a frame.
    void Update() override {
        if (_login->OpenPrompt() && _input->WasPressed(Key::Escape))
            _input->Consume(Key::Escape);
    }

    void Pick(size_t row) {
        const auto& prompt = _login->OpenPrompt();
        if (prompt && row < prompt->Accounts.size())
            _login->PickAccount(prompt->Accounts[row].FbId);
    }

    void Show() {
        using Kind = LoopbackFacebookLogin::Prompt::Kind;
        const auto& prompt = _login->OpenPrompt();
        _sheet->SetActive(prompt.has_value());
        if (!prompt)
            return;
        const bool logIn = prompt->Type == Kind::LogIn;
        _accounts->SetActive(logIn);
        _request->SetActive(!logIn);
        if (!logIn) {
            _title->SetText(prompt->Title);
            _message->SetText(prompt->Message);
            std::string names;
            for (const auto& account : prompt->Accounts)
                names += (names.empty() ? "" : ", ") + account.Name;
            _to->SetText(names);
            return;
        }
        for (size_t i = 0; i < Rows; ++i) {
            SceneObject* row = _rows[i];
            if (!row)
                continue;
            row->SetActive(i < prompt->Accounts.size());
            if (i < prompt->Accounts.size())
                if (SceneObject* text = row->FindDeep("Text"))
                    if (auto* label = text->GetComponent<Label>())
                        label->SetText(prompt->Accounts[i].Name);
        }
    }

    Inject<LoopbackFacebookLogin> _login;
    Inject<Input> _input;
    Child<SceneObject> _sheet{"Sheet"};
    Child<SceneObject> _accounts{"Accounts"};
    Child<SceneObject> _request{"Request"};
    Child<Label> _title{"RequestTitle"};
    Child<Label> _message{"RequestMessage"};
    Child<Label> _to{"RequestTo"};
    Child<Button> _newAccount{"NewAccount"};
    Child<Button> _send{"Send"};
    Child<Button> _cancel{"Cancel"};
    std::array<SceneObject*, Rows> _rows{};
};

REGISTER_COMPONENT(LoopbackLoginDialog);
