/*
 * Builds a small tool window with a bar from 0 to 100 that the working code advances by calling
 * mostra; the extraction window differs only in its object name.
 */
#include "app/uCompress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmCompressao::TfrmCompressao(QWidget *dono) : QWidget(dono, Qt::Tool)
{
    setObjectName(QStringLiteral("frmCompressao"));
    setWindowTitle(QStringLiteral("Compressão de dados"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Compressão em progresso, por favor aguarde..."), this));
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge1"));
    Gauge->setRange(0, 100);
    l->addWidget(Gauge);
}

void TfrmCompressao::mostra(int percentual)
{
    if (isHidden())
        show();
    Gauge->setValue(percentual);
    // Lets the bar repaint during long work, while excluding user input keeps clicks from being
    // handled midway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TfrmDesCompressao::TfrmDesCompressao(QWidget *dono) : TfrmCompressao(dono)
{
    setObjectName(QStringLiteral("frmDesCompressao"));
}
