#pragma once
// The two small progress windows of the backup wizard, both "Compressão de
// dados": one while a backup is compressed, one while an archive is extracted.
#include <QWidget>

class QProgressBar;

class TfrmCompressao : public QWidget {
public:
    explicit TfrmCompressao(QWidget *dono = nullptr);
    QProgressBar *Gauge = nullptr;
    // Shows the window (when hidden) with the percentage and lets it paint.
    void mostra(int percentual);
};

class TfrmDesCompressao : public TfrmCompressao {
public:
    explicit TfrmDesCompressao(QWidget *dono = nullptr);
};
