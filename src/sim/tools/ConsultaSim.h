#pragma once
// The history query window's logic: the catalogue lists of the SIM and PCG
// history tables, the statement of a table and a competence range, the
// result's columns, sums and chart series, the groups panel's list, the user
// profiles of PERFILCONSULTA, the print reports and the export writers.
// The window (FConsultaSIM) fills ContextoConsultaSim and calls these.
#include "platform/Database.h"
#include "platform/GradeAgrupada.h"
#include "platform/Report.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct SimContexto;

// What a query reads of the window and of the SIM window that opened it.
struct ContextoConsultaSim {
    QString TipoConsulta;         // "SIM": history tables; anything else: PCG tables
    QString CompetenciaSim;       // MMYYYY of the SIM window (empty without one)
    std::optional<int> Governo;   // the GOVERNO condition, when it applies
    QString CompetenciaInicial;   // the boxes, MMYYYY without "/"
    QString CompetenciaFinal;
    QString Tabela;               // the listed name ("NE601")
};

// The context of an activation. The SIM window that exists gives competence,
// query type and (from a 2023 competence) its governo; with none the
// competence is empty, the type "SIM" and, from a 2023 exercise, the governo is
// the main window's codigoGoverno.
ContextoConsultaSim ContextoAtivacaoConsultaSim(const SimContexto *janelaSim, int exercicio,
                                                const QString &codigoGoverno);

// The tables the box lists: "SIM" the SIM history tables, else the PCG ones,
// without their four-character prefix, ordered by name.
QStringList TabelasConsultaSim(platform::Database &db, const QString &tipoConsulta);

// "SIM_" or "PCG_" followed by the listed name.
QString TabelaCompletaConsultaSim(const ContextoConsultaSim &ctx);

struct ComandoConsultaSim {
    QString sql;
    platform::Params params;
};

// The check of "Consultar": the message to show, empty when the query may run.
QString VerificaConsultaSim(const ContextoConsultaSim &ctx);
// The statement of the context's table; the name must be one of catalogo (the
// box's list) and is quoted as an identifier, the bounds and governo bound.
// Throws platform::Error for a name outside the list.
ComandoConsultaSim MontaComandoConsultaSim(const ContextoConsultaSim &ctx, const QStringList &catalogo);

struct ResultadoConsultaSim {
    std::vector<platform::grade::Coluna> colunas;   // table order, 9 px per caption character
    std::vector<QVariantList> linhas;
    std::vector<platform::grade::SerieGrafico> series;   // one per amount field
    QString tituloGrafico;
};

// Runs the query (the catalogue read again for the name check) and describes
// its result: amount columns are the table's NUMERIC, DECIMAL, FLOAT and
// DOUBLE fields.
ResultadoConsultaSim ExecutaConsultaSim(platform::Database &db, const ContextoConsultaSim &ctx);

// The groups panel "Agrupamentos disponíveis": one item per grouping level,
// kept while the number of levels stays, grown by appending, rebuilt when it
// shrinks.
struct PainelGruposSim {
    QStringList itens;
    std::vector<bool> marcas;
    void atualiza(const QStringList &titulosDosNiveis);
    // Checking level k expands levels 0..k; unchecking collapses every group.
    void marca(int nivel, bool marcado, platform::grade::ModeloGrade &grade);
};

// --- Profiles (PERFILCONSULTA) ----------------------------------------------------

inline constexpr int IdConsultaSim = 1005;

struct LinhaPerfilSim {
    qint64 idItem = 0;
    QString tipoItem;    // "G" or "C"
    QString campo;
    QString label;
    QString visivel;     // "S" / "N"
    int ordemGrupo = -1;
    QString filtro;
};

inline const QString MensagemPerfilExistente = QStringLiteral("O perfil com o mesmo nome já existe! Impossível salvar.");

QStringList PerfisConsultaSim(platform::Database &db, int idConsulta);
// The rows of one profile: "G" ordered by ORDEMGRUPO, "C" in their stored order.
std::vector<LinhaPerfilSim> LinhasPerfilSim(platform::Database &db, int idConsulta, const QString &nome,
                                            const QString &tipo);
// Stores the grid's grouping, columns and filter under a new name; false (and
// the message shown) when the name is taken.
bool CriaPerfilSim(platform::Database &db, int idConsulta, const QString &nome,
                   const platform::grade::ModeloGrade &grade);
// Restores a profile on the grid (columns matched by caption); true when its
// filter is not empty (the filter box is then shown).
bool AplicaPerfilSim(platform::grade::ModeloGrade &grade, const std::vector<LinhaPerfilSim> &grupos,
                     const std::vector<LinhaPerfilSim> &campos);
// False (and the creation's message shown) when the new name is taken.
bool RenomeiaPerfilSim(platform::Database &db, int idConsulta, const QString &anterior, const QString &novo);
void ExcluiPerfilSim(platform::Database &db, int idConsulta, const QString &nome);
// Stores one edited row of the "Grupos" or "Campos" grid.
void GravaLinhaPerfilSim(platform::Database &db, const LinhaPerfilSim &linha);

// --- Printing ----------------------------------------------------------------------

inline const QString RodapeConsultaSim =
    QStringLiteral("Sistema Varneo Municipal - Módulo de Consultas Avançadas - SIM");

// The print title: the state, the entity and the chart title on three lines.
QString TituloImpressaoConsultaSim(const QString &estado, const QString &entidade, const QString &tituloGrafico);
// The grid as shown (A4 landscape, the title and footer of the window).
platform::report::Report RelatorioGradeConsultaSim(const platform::grade::ModeloGrade &grade, const QString &titulo);
// The chart's image under the title.
platform::report::Report RelatorioGraficoConsultaSim(const QImage &grafico, const QString &titulo);

// --- Exports (the rows as shown, collapsed groups as they are) ------------------------

// Every value quoted, separated by ","; the captions first. windows-1252, CRLF.
void ExportaTextoConsultaSim(const platform::grade::ModeloGrade &grade, const QString &caminho);
void ExportaXmlConsultaSim(const platform::grade::ModeloGrade &grade, const QString &caminho);
void ExportaHtmlConsultaSim(const platform::grade::ModeloGrade &grade, const QString &caminho, const QString &titulo);
// Excel 2003 XML (SpreadsheetML); amounts as numbers.
void ExportaPlanilhaConsultaSim(const platform::grade::ModeloGrade &grade, const QString &caminho);
// The chart's image as "BMP" or "JPEG".
void ExportaGraficoImagem(const QImage &grafico, const QString &caminho, const char *formato);
