#pragma once
// The import of one competence of SIM files back into the SIM history
// (Im2016Click of the import window): the checks before the first change, the
// order of the kinds and the frame every kind's step follows.
//
// A kind is the column table of its landed writer read back: field 1 the
// record code, field 2 the municipality, then one field per element of the
// writer's line (its column; a quoted element a text as wide as its column, an
// unquoted one a whole number, an amount a decimal). What the import reads
// otherwise is the kind's reading profile. Each kind's INSERT is prepared once
// per run (IMP1's frame, ImportacaoSim).
//
// A run is one transaction: the checks' deletions, the rows, the register
// rows. Any stop (a refusal, a file fault, a database error) changes nothing;
// the files of a replaced competence are deleted only after the commit.
#include "sim/blocks/patrimonio/PatrimonioSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/tools/ImportacaoSim.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct SimContexto;
namespace platform {
class Database;
}

// --- Reading layouts -------------------------------------------------------------

// What a kind's import reads otherwise than its writer's line says.
struct PerfilLeituraSim {
    // Fields (1-based) whose column is not the line element's own (a line
    // element of no column, such as a code joined with its complement).
    std::map<int, QString> colunas;
    // Fields read in a declared form other than the derived one.
    std::map<int, platform::CsvField> formatos;
    // Names of fields other than C<n> (the source fields "GF" and "EF"); the
    // C numbering skips them.
    std::map<int, QString> nomes;
    // Fields that may follow the last one and are not read (the court's
    // budget files end with one).
    int naoLidos = 0;
};

// The reading layout of a kind from its writer's column table and the types
// of its table's columns (TiposColunasSim). A text is cut to its column's
// width.
std::vector<CampoImportacaoSim> LayoutLeituraSim(const DescricaoRegistroSim &escritor,
                                                 const QHash<QString, TipoColunaSim> &colunas,
                                                 const PerfilLeituraSim &perfil = {});

// A layout as a field definition: "C1:$3,C2:$3,C3:%,C4:&,C5": "$n" a text of
// at most n characters, "%" a whole number, "&" a decimal, a bare name a text.
QString DefinicaoCamposSim(const std::vector<CampoImportacaoSim> &campos, const PerfilLeituraSim &perfil = {});

// --- Kinds -------------------------------------------------------------------------

// A control-total row of the register after a kind's file row (BD's).
struct TotalHistoricoSim {
    QString ordem;
    QString coluna;       // a column or a sum of columns
    bool sempre = true;   // false: only for a sum above 0
    QString condicao;     // which rows of the competence it sums ("" : all)
};

// How a refused row of a kind ends: left out in silence, left out with the
// database's message shown (every one, or all but a key's), or the end of the
// run with the message naming file and line.
enum class RecusaHistoricoSim { Silenciosa, Mostra, MostraForaDeChaves, Para };

// Who writes a kind's register row: the file registration (title upper-cased,
// a zero total empty) or the step (title as it stands, its own total text:
// none, a running total of one field, or the competence's sum of
// colunaSomatorio, each formatted even when zero).
enum class RegistroHistoricoSim { Arquivo, PeloPasso };

struct TipoHistoricoSim {
    TipoImportacaoSim tipo;    // file prefix and extension, code, table, texts, fields, TPENVIO
    PerfilLeituraSim perfil;
    QString bloco;             // of the register row
    QString ordem;
    QString colunaSomatorio;   // the control total's column ("" : none)
    // The control total's table, its competence column named by its two
    // letters ("" : the kind's table).
    QString tabelaSomatorio;
    std::vector<TotalHistoricoSim> totais;
    // The kind's lines have register rows (the budget and ledger kinds have none).
    bool registra = true;
    // Which lines the kind takes (none: C1 of 3 characters).
    std::function<bool(const platform::CsvFile &, int)> toma;
    // A field's value the row stores otherwise than read (none: as read).
    std::function<void(RegistroImportacaoSim &)> ajusta;

    RecusaHistoricoSim recusa = RecusaHistoricoSim::Silenciosa;
    RegistroHistoricoSim registroPor = RegistroHistoricoSim::Arquivo;
    // PeloPasso: the field (1-based) whose values the step adds up as it
    // reads, refused rows included (0: none).
    int campoTotalCorrente = 0;
    // Registered only for an entity whose type is below 3.
    bool registraAteCamara = false;
    // A field (1-based) whose value already stored in its column, under any
    // competence, keeps the row out (counted all the same); 0: none.
    int campoJaGravado = 0;
    // Run after the kind's register row when a taken line carried organ
    // "AA" (C4): the competence's and governo's rows get their codes.
    std::function<void(platform::Database &, const QString &competencia, int governo)> corrigeAA;
};

// A kind read by its writer's column table (the derived layout and the
// profile), titled for its step; its register row as the writer's file.
TipoHistoricoSim TipoHistoricoDeEscritorSim(platform::Database &db, const DescricaoRegistroSim &escritor,
                                            const QString &titulo, const QString &passo, const QString &tpEnvio,
                                            PerfilLeituraSim perfil = {});

// The register rows of a kind's file once its lines are in (tomados > 0): the
// file's row (by the registration, or by the step with its running total or
// its competence's sum) and its control-total rows. The sums run over the
// competence's rows of the kind's table.
void RegistraTipoHistoricoSim(platform::Database &db, const QString &competencia, const TipoHistoricoSim &t,
                              const QString &arquivo, int tomados, const Currency &totalCorrente = {});

// The additional credits' (CA-701) control total and its rows by kind and
// source of the credit, in the register after the file's row.
void TotaisCreditosAdicionaisSim(TipoHistoricoSim &ca);

// The nine monthly cadastral and balance kinds (GE, CB, XC, UG, OD, BR, BD,
// RX, DX) of a competence MMYYYY, read from their writers' column tables.
std::vector<TipoHistoricoSim> TiposCadastroBalancoHistoricoSim(platform::Database &db, const QString &competencia);

// The code of an imported row of a kind whose file carries none (AE, EL,
// EG) while its table's unique key needs one: the next negative number below
// every stored code, read once per run.
std::function<void(RegistroImportacaoSim &)> CodigosAbaixoHistoricoSim(platform::Database &db, const QString &tabela,
                                                                       const QString &coluna);

// The thirteen expense-document kinds of a competence (NE, LQ, NF, IF, NP, PF,
// CP, AE, DP, EL, EG, XD, XE) read from their writers' column tables, with
// their register rows (block "B", order "23"; LQ "23 Total" and its payroll
// total "231Folha").
std::vector<TipoHistoricoSim> TiposDocumentosHistoricoSim(platform::Database &db, const QString &competencia);

// The revenue and procurement kinds of a competence (TR, AT, TX, AX, CL, MC,
// LI): TR takes every line, TR and AT correct their "AA" rows.
std::vector<TipoHistoricoSim> TiposReceitaLicitacaoHistoricoSim(platform::Database &db, const QString &competencia);

// The credit, transfer, works, payroll and patrimony kinds of a competence
// (CA, FA, RT, DT, CF, DA, MF, OS, AP, FP, IR, CR, AF, BP, BN, BO, RB).
std::vector<TipoHistoricoSim> TiposCreditoFolhaPatrimonioHistoricoSim(platform::Database &db,
                                                                      const QString &competencia);

// The budget kinds (OR, UO, RE, DE, PG, PA, EP) and, in monthly mode, the
// ledger balances of the public-sector chart (BA, BB, BC, BE) of a run: the
// budget kinds without TPENVIO and GOVERNO, the balances with "M" and the
// governo; none with register rows. The unit filter is MaskEdit2's text.
std::vector<TipoHistoricoSim> TiposOrcamentoHistoricoSim(platform::Database &db, const QString &competencia,
                                                          bool orcamento, const QString &unidade);

// One step of the run's order: its step text, the kind's file prefix, and the
// kind when it is imported (a step of a kind not imported only advances the
// gauge of files).
struct PassoHistoricoSim {
    QString passo;
    QString prefixo;
    const TipoHistoricoSim *tipo = nullptr;
    // The text shown with the step before its kind's own (a step of no
    // kind shows only this).
    QString titulo;
};

// --- The run -------------------------------------------------------------------

struct ContextoHistoricoSim {
    QString competencia;            // MaskEdit1: MMYYYY
    QString pasta;                  // the folder of the files
    bool orcamento = false;         // RadioGroup1 "Orçamento"
    bool inserirBanco = false;      // CheckBox1
    QString unidade = QStringLiteral("  /  ");   // MaskEdit2
    QString unidadeArrecadadora;    // MaskEdit3
    int tag = 0;                    // the window's Tag
    // The per-governo SIM window's context (its governo, folder and clearing),
    // when that window is open.
    const SimContexto *sim = nullptr;
    // The main window's CodigoGoverno, used when no SIM window is open.
    QString codigoGoverno;
    // The municipality's SIM code the window read when shown
    // (CodigoMunicipioSim), used when no SIM window gives its Edit1.
    QString codigoMunicipio;

    // What the window shows; each may be empty.
    std::function<void(const QString &titulo, const QString &passo)> mostraArquivo;   // Label1, Label2
    std::function<void(int porcento)> progressoArquivo;                                // Gauge1
    std::function<void(int porcento)> progressoGeral;                                  // Gauge2
    std::function<void()> processaEventos;
    std::function<void()> focoUnidadeArrecadadora;   // MaskEdit3
    std::function<void()> abreRelatorio;             // the findings report

    // The registry's refusals (JvEditor1, read-only): one line each, and the
    // box shown after the revenue file when one was refused.
    std::function<void(const QString &linha)> linhaEditor;
    std::function<void()> mostraEditor;
    std::function<void(const QString &texto)> progressoTexto;   // Edit2
    std::function<void(const QString &mesAno, const QString &pasta)> mostraRotulos;   // Label3, Label4

    // Set when a registry row of the revenue step is refused (the budget
    // close's "com Erros!"); cleared when a run starts.
    bool marcaErro = false;
};

// The governo of a run: the SIM window's GovernoAtual, else CodigoGoverno.
std::optional<int> GovernoImportacaoSim(const ContextoHistoricoSim &ctx);

// The file of a folder whose name equals nome in any case: its path, an
// empty text when there is none; throws CsvFieldError naming both when two
// entries differ only in case.
QString LocalizaArquivoSim(const QString &pasta, const QString &nome);

// Checks the files of the kinds before anything is changed: each file's code
// page, then each line taken (C1 of 3 characters) for its layout's field
// count, quotes and numbers. Returns every fault, one SIM_ERROS-ready finding
// each (TABELA the file, LINHA, CAMPO, what was expected).
struct FalhaArquivoSim {
    QString arquivo;
    int linha = 0;
    QString campo;
    QString erro;
};
std::vector<FalhaArquivoSim> VerificaArquivosHistoricoSim(const ContextoHistoricoSim &ctx,
                                                          const std::vector<TipoHistoricoSim> &tipos);

// The SIM_ERROS row of a refused RE history row ("Orç. Receita"): a foreign
// key an "Erro" of the nature, a primary key an "Aviso" of a stored row,
// anything else the database's message.
void RecusaReceitaHistoricoSim(platform::Database &db, const QString &mensagemBanco, const QString &rubrica, int linha,
                               std::optional<int> governo);

// Before the whole register SIM_ARQUIVOS is emptied: when it holds monthly
// competences (their lock rows among them) the user is asked; No ends the run
// silently.
void ConfirmaApagarRegistroSim(platform::Database &db);

// BitBtn5Click ("Atualiza P.A."): the budget registry opens on 1 January of
// the year (appropriations and their sources, revenue and its sources,
// organs, units), one statement each.
void AbreOrcamentoNoAnoSim(platform::Database &db, int ano);

// The patrimony kinds (BP, BN, BO, RB) of a goods layout: each writer with its
// step's texts, its register title and the column summed for it.
struct PatrimonioHistoricoSim {
    DescricaoRegistroSim escritor;
    const char *titulo, *passo, *nome, *somatorio;
    PerfilLeituraSim perfil;
};
std::vector<PatrimonioHistoricoSim> TiposPatrimonioHistoricoSim(LayoutBensSim layout);

// The values of a kind's campoJaGravado already stored in its column, read
// once per run at the first line asked about; a line whose value is there
// (or came earlier in the run) is kept out.
class ItensGravadosHistoricoSim {
public:
    bool novo(platform::Database &db, const TipoHistoricoSim &t, const QString &item);

private:
    std::optional<QSet<QString>> m_itens;
};

// A payroll kind of the payroll import's table as the history runs read it:
// file extension CPF, texts cut to their columns, the register row by the
// step in block "B", order "3".
TipoHistoricoSim TipoFolhaHistoricoSim(const TipoImportacaoSim &folha, const QString &titulo, const QString &passo,
                                       bool comGoverno);

// The import frame's context of a run of the window: the competence, the
// chosen folder and the window's labels and gauges.
ContextoImportacaoSim ContextoImportacaoDeHistoricoSim(const ContextoHistoricoSim &ctx, const QString &competencia);

// The run of the import window's "IMPORTA..." (Im2016Click). Stops with its
// messages by a silent abort; a database error reaches the caller. Either way
// the database is left as it was.
void ImportaHistoricoSim(ContextoHistoricoSim &ctx, platform::Database &db);

// The import of an autarchy's files (ImpAutarquiaClick): RE (with the
// registry when ticked) and GE, XC, OD, UG of the competence with TPENVIO "I"
// and no governo, replacing the competence's earlier "I" and unmarked rows;
// no register row. One transaction: a stop changes nothing.
void ImportaAutarquiaSim(ContextoHistoricoSim &ctx, platform::Database &db);

// The whole order of the run's steps: budget kinds, then (monthly) the
// ledger balances, the cadastral and balance kinds and the document kinds.
std::vector<PassoHistoricoSim> OrdemPassosHistoricoSim(bool orcamento, const std::vector<TipoHistoricoSim> &tipos);
