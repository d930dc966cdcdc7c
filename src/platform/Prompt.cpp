#include "Prompt.h"

#include "Desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
PromptService *g_service = nullptr;

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}

PromptService &prompt()
{
    static WidgetPromptService widgets;
    return g_service ? *g_service : widgets;
}

void setPromptService(PromptService *service)
{
    g_service = service;
}

void showErrorBox(const QString &text)
{
    const QString caption = QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("Erro")
                                : QCoreApplication::applicationName();
    prompt().message(caption, text, PromptIcon::Error);
}

void WidgetPromptService::message(const QString &caption, const QString &text, PromptIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, dialogOwner());
    box.exec();
}

bool WidgetPromptService::question(const QString &caption, const QString &text, bool defaultYes, PromptIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, dialogOwner());
    QPushButton *yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.exec();
    return box.clickedButton() == yes;
}

}
