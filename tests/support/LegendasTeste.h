#pragma once
// What a window shows of its captions on the smallest screen the suite is
// used on (1366x768): the window fits it, every caption of a button, box or
// label is as wide as its text needs and lies inside its parent, and no two
// controls lie over one another.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace testing_support {

inline const QSize TelaPequena(1366, 768);

// The faults found, one text each; empty when the window shows everything.
inline QStringList legendasQueNaoCabem(const QWidget &janela)
{
    QStringList faltas;
    if (janela.width() > TelaPequena.width() || janela.height() > TelaPequena.height())
        faltas << QStringLiteral("janela %1x%2").arg(janela.width()).arg(janela.height());
    const auto nome = [](const QWidget *w) {
        if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
            return b->text();
        if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
            return l->text();
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    QList<const QWidget *> controles;
    for (const QWidget *w : janela.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&janela) || w->isWindow())
            continue;
        const auto *botao = qobject_cast<const QAbstractButton *>(w);
        const auto *rotulo = qobject_cast<const QLabel *>(w);
        const bool entrada = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
                             || qobject_cast<const QAbstractSpinBox *>(w);
        if (!botao && !rotulo && !entrada)
            continue;
        // Parts of a composite control (the spin box's line edit) are its own.
        if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<const QComboBox *>(w->parentWidget()))
            continue;
        // A control placed outside the window on purpose is not shown.
        if (!QRect(w->mapTo(&janela, QPoint(0, 0)), w->size()).intersects(janela.rect()))
            continue;
        controles << w;
        const bool legenda = (botao && !botao->text().isEmpty())
                             || (rotulo && !rotulo->text().isEmpty() && !rotulo->wordWrap() && rotulo->pixmap().isNull());
        if (legenda && w->width() < w->sizeHint().width())
            faltas << QStringLiteral("cortada: \"%1\" %2 < %3").arg(nome(w)).arg(w->width()).arg(w->sizeHint().width());
        if (!w->parentWidget()->rect().contains(w->geometry()))
            faltas << QStringLiteral("fora do pai: \"%1\"").arg(nome(w));
    }
    const auto naJanela = [&janela](const QWidget *w) { return QRect(w->mapTo(&janela, QPoint(0, 0)), w->size()); };
    for (qsizetype i = 0; i < controles.size(); ++i)
        for (qsizetype k = i + 1; k < controles.size(); ++k) {
            const QRect a = naJanela(controles[i]).adjusted(1, 1, -1, -1);
            const QRect b = naJanela(controles[k]).adjusted(1, 1, -1, -1);
            if (a.intersects(b))
                faltas << QStringLiteral("sobrepostos: \"%1\" e \"%2\"").arg(nome(controles[i]), nome(controles[k]));
        }
    return faltas;
}

}
