#pragma once
// Every message box and question of the system goes through one service, so
// tests can script the answers and read back every text shown.
#include <QString>

namespace platform {

enum class PromptIcon { None, Information, Warning, Error, Question };

class PromptService {
public:
    virtual ~PromptService() = default;
    // A box with one OK button.
    virtual void message(const QString &caption, const QString &text, PromptIcon icon) = 0;
    // A Yes/No box; true for Yes. defaultYes picks the button Enter presses.
    virtual bool question(const QString &caption, const QString &text, bool defaultYes,
                          PromptIcon icon = PromptIcon::Question) = 0;
};

// The service in use; a message-box service unless a test installed another.
PromptService &prompt();
// Installs a service (not owned); nullptr restores the default one.
void setPromptService(PromptService *service);

// The standard error box of an uncaught failure.
void showErrorBox(const QString &text);

// Message-box implementation (Qt Widgets).
class WidgetPromptService : public PromptService {
public:
    void message(const QString &caption, const QString &text, PromptIcon icon) override;
    bool question(const QString &caption, const QString &text, bool defaultYes, PromptIcon icon) override;
};

}
