#include "MatrixListing.h"

platform::MatrixReport NovaListagem(const QString &titulo)
{
    platform::MatrixSettings settings;
    settings.lines = 66;
    settings.columns = 132;
    settings.caption = QStringLiteral("Pré-Visualização");
    settings.title = titulo;
    return platform::MatrixReport(settings);
}
