#pragma once
// The e-Contas run without its window: window creation, the period and unit
// handlers, "Gerar" with its dispatch, lock and run claim, the routines that a
// run calls by their button's name, the findings of the module and the
// writer step of the layout from 2018. Messages and questions go through the
// prompt service.
#include "econtas/ContextoEcontas.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace platform {
class Database;
class Query;
}

inline const QString ModuloEcontas = QStringLiteral("ECONTAS");
// The output folder the window starts with (edit2).
inline const QString PastaPadraoEcontas = QStringLiteral("\\quarvo\\econtas");

// The two period lists: ComboBox1 (exercises before 2020) and ComboBox2.
const QStringList &ItensQuadrimestre();
const QStringList &ItensMensais();

// The module's information box, and the same followed by the silent abort
// that ends the run.
void InformaEcontas(const QString &texto);
[[noreturn]] void ParaComMensagemEcontas(const QString &texto);

// --- Findings ----------------------------------------------------------------

// One SIM_ERROS row of the module (MODULO 'ECONTAS', GOVERNO null), its texts
// cut to the columns' widths, through one prepared statement per connection;
// then pending window messages run.
void GravaErroSimEcontas(platform::Database &db, const ContextoEcontas &ctx, const QString &ocorrencia3,
                         const QString &tabela, const QString &relacao, const QString &campo, const QString &erro,
                         const QString &ocorrencia1, const QString &ocorrencia2, int linha);
// True when the module holds an "Erro" finding.
bool ExistemErrosEcontas(platform::Database &db);
// Empties the module's own findings (other modules' rows stay).
void LimpaErrosEcontas(platform::Database &db);
// The findings report of the module (ExibeRelatorioErros).
void ExibeRelatorioErros(const ContextoEcontas &ctx);

// --- Routines by button name ---------------------------------------------------

using RotinaEcontas = std::function<void(ContextoEcontas &, platform::Database &)>;
// The generators, builders and balance routines of the module by their
// button's name ("Gera 2018", "AtzRef090"...).
std::map<QString, RotinaEcontas> &RotinasEcontas();
void RegistraRotinaEcontas(const QString &nome, RotinaEcontas rotina);
// Runs the routine: a cancelled run stops first; a routine not registered
// logs "Rotina <nome> indisponível", shows the findings and ends the run.
void ExecutaRotinaEcontas(const QString &nome, ContextoEcontas &ctx, platform::Database &db);
// Ends the run quietly when "Cancelar" was pressed.
void VerificaCancelamentoEcontas(const ContextoEcontas &ctx);

// --- The one e-Contas run of a database ----------------------------------------

// Claims the database's e-Contas run for this connection until destroyed. A run
// held by another live connection refuses with a message naming its
// workstation and a silent abort. The claim goes with its connection.
class ReservaEcontas {
public:
    explicit ReservaEcontas(platform::Database &db);
    ~ReservaEcontas();
    ReservaEcontas(const ReservaEcontas &) = delete;
    ReservaEcontas &operator=(const ReservaEcontas &) = delete;

private:
    platform::Database &m_db;
};

// --- Window handlers -------------------------------------------------------------

// Window creation: governo, entity and municipality (algorithm A).
void IniciaContextoEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &codigoGoverno);
// Choice in ComboBox1 (C1) and leaving it (item 901 disables "Consolidada").
void EscolheQuadrimestre(ContextoEcontas &ctx, const QString &item);
void SaiQuadrimestre(ContextoEcontas &ctx, int indice);
// Choice in ComboBox2 (C2).
void EscolheMes(ContextoEcontas &ctx, platform::Database &db, int indice);
// New text in Edit5 (D1), leaving Edit5, "Consolidada" clicked.
void MudaCodigoUnidade(ContextoEcontas &ctx, platform::Database &db, const QString &texto);
void SaiCodigoUnidade(ContextoEcontas &ctx);
void MarcaConsolidada(ContextoEcontas &ctx, bool marcada);
// Leaving Edit1 (E): the court code into the entity's city.
void SaiMunicipio(ContextoEcontas &ctx, platform::Database &db);
// Timer1: the elapsed time of the run, "HH:MM:SS".
QString TempoDecorridoEcontas(const QDateTime &inicio, const QDateTime &agora);
void Timer1Timer(ContextoEcontas &ctx, const QDateTime &agora);

// The output folder of edit2: its fixed path mapped, a picked folder as it is.
QString PastaSaidaEcontas(const QString &textoPasta);

// --- The run -------------------------------------------------------------------------

// "Gerar" (algorithm G with the lock L). Every end stops Timer1, restores
// "Fechar" and frees the claim.
void GerarEcontas(ContextoEcontas &ctx, platform::Database &db);

// The schema statements of "Gerar", each on its own, a failure ignored.
void PreparaTabelasEcontas(platform::Database &db);

// The writer step of "Gera 2018" (its profile's writer, Gera2018Econtas.cpp):
// the 080, 090/100 and 999 lines after the header already in LinhasArquivo,
// then the file.
void GravaArquivoEcontas(ContextoEcontas &ctx, platform::Database &db);
// The file of the period return: <folder>/<municipality>_<unit>_<period item>_<year>_ECONTAS.TXT.
QString ArquivoPeriodoEcontas(const ContextoEcontas &ctx);
// A part of a file name taken from data: "/" and "\" become "-".
QString ParteNomeArquivoEcontas(QString texto);
