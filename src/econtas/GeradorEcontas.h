#pragma once
// The one run of the e-Contas generators. A generator is a profile: its data
// checks as rule tables, its fixed statements and corrections, its schema
// changes, its clearing rule, its header, its variant of the responsible
// persons, its builder and balance orders as tables of (condition on exercise
// and period code, button), and its writer as a table of record kinds. The
// runner takes a profile and runs the sequence every layout shares:
// municipality, closing, checks, folder, schema, clearing, branch by period,
// header, persons, builders, debit and credit, corrections, balances, writer.
#include "econtas/ResponsaveisEcontas.h"
#include "platform/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct ContextoEcontas;
struct PerfilLinha;
class RegistroEcontas;

// A data check: every row of the statement is one finding. The statement
// names its occurrences O1 and O2 (and TABELA when the row gives it) and may
// use :UG, :DTF (the end date of the period box) and :MENSAL (the monthly
// list's code); filtroUnidade is appended unless the period is "999" and
// semUnidadeNoBalanco is set.
struct VerificacaoEcontas {
    QString sql;
    QString tabela;
    QString relacao;
    QString campo;
    QString erro;
    QString filtroUnidade;
    bool semUnidadeNoBalanco = false;
    int totalProgresso = 0;   // > 0: the progress bar counts the rows against it
};

// One button of an order, with the exercises and period codes it runs for.
struct PassoOrdemEcontas {
    std::function<bool(int exercicio, const QString &periodo)> condicao;
    QString botao;
};

// A fixed statement of a run with its parameters, for the exercises of its
// condition (empty: every exercise).
struct ComandoEcontas {
    QString sql;
    platform::Params parametros;
    std::function<bool(int exercicio)> condicao;
};

// A schema change of a run, each statement on its own and a failure ignored.
// With a column named, the statements run only when that CHAR column's
// declared width differs from largura (a column dropped and made again).
struct AlteracaoEcontas {
    QStringList comandos;
    QString tabela;
    QString coluna;
    int largura = 0;
};

// A period whose builders give way to one routine, straight to the writer.
struct PeriodoDiretoEcontas {
    QString periodo;
    QString situacao;   // the status text shown first
    QString botao;
};

// The header row of a run: its declaration type and layout version; the
// line profile composes the rows of that type read back.
struct CabecalhoEcontas {
    std::function<QString(const ContextoEcontas &)> tipoDeclaracao;
    std::function<QString(int exercicio)> versaoLayout;
    const PerfilLinha *linha = nullptr;
    // The row's insert (declaration type, layout version); empty:
    // InsereCabecalhoEcontas.
    std::function<void(ContextoEcontas &, platform::Database &, const QString &, const QString &)> insercao{};
};

// The statement of a record kind's rows and its parameters.
struct ConsultaEcontas {
    QString sql;
    platform::Params parametros;
};

// One record kind of a writer: its rows in the file's order and the line of
// each. The sequence number is advanced before each row; numero counts the
// kind's rows from 1.
struct RegistroGravacaoEcontas {
    std::function<bool(const ContextoEcontas &)> condicao;   // empty: every run
    std::function<ConsultaEcontas(const ContextoEcontas &)> consulta;
    std::function<QString(const RegistroEcontas &, const ContextoEcontas &, int numero)> linha;
    QString rotinaApos;   // a routine run after the kind's rows ("AtzRef090")
};

// The writer step: a check run ends before it with its message; the lines of
// each record kind after the header already in LinhasArquivo, numbered from 2
// (or on from the run's counter);
// the trailer row under the quadrimester list's code; then the file.
struct GravacaoEcontas {
    std::vector<RegistroGravacaoEcontas> registros;
    // false: the lines number on from the run's counter (layouts whose header
    // records take numbers of their own).
    bool reiniciaSequencia = true;
    // Set: the number the lines go on from (the last header record's).
    std::function<int(ContextoEcontas &, platform::Database &)> sequenciaInicial{};
    // A run whose competence is not closed writes no file (layouts that close none write it).
    bool exigeCompetenciaEncerrada = true;
};

// A default profile does the least: each step it leaves empty is left out.
struct PerfilGeradorEcontas {
    QString nome;   // the routine's name ("Gera 2018")

    // The closing of the competence and what goes with it (may make the run a
    // check run or end it), then the earlier file of the run's name goes.
    // Layouts that close none leave CompetenciaEncerrada as they find it.
    bool encerraCompetencia = true;
    std::function<void(ContextoEcontas &, platform::Database &)> encerramento;
    bool apagaArquivoAnterior = false;
    // After the module's findings are emptied.
    std::vector<ComandoEcontas> comandosIniciais;

    std::vector<VerificacaoEcontas> verificacoesRegistro;
    // Commitments whose creditor's document is missing or short take their
    // person's CPF or CNPJ.
    bool corrigeDocumentosCredores = false;
    std::vector<VerificacaoEcontas> verificacoesCredores;

    std::vector<AlteracaoEcontas> alteracoes;
    QStringList limpezaInicial;   // statements that empty the run's tables
    // The period's rows of the unit (may end the run with its message).
    std::function<void(ContextoEcontas &, platform::Database &, const QString &periodo)> limpezaPeriodo;
    std::vector<ComandoEcontas> correcoesRegistro;
    std::vector<VerificacaoEcontas> verificacoesOrcamento;

    // "999": the annual balance branch; "901": the budget-law branch, or the
    // routine of that name.
    std::function<void(ContextoEcontas &, platform::Database &)> balancoAnual;
    std::function<void(ContextoEcontas &, platform::Database &)> leiOrcamentaria;
    QString rotinaLeiOrcamentaria;

    // Before the header of the normal branch, its counters set (a lock test,
    // a numbering that goes on from an earlier period).
    std::function<void(ContextoEcontas &, platform::Database &, const QString &periodo)> antesDoCabecalho;
    CabecalhoEcontas cabecalho;
    std::optional<VarianteResponsaveisEcontas> responsaveis;   // empty: no persons' rows
    // After the persons' rows (records of the header of older layouts).
    std::function<void(ContextoEcontas &, platform::Database &)> aposResponsaveis;
    std::vector<PeriodoDiretoEcontas> periodosDiretos;
    std::vector<PassoOrdemEcontas> construtores;
    std::vector<VerificacaoEcontas> verificacoesEscrituracao;
    // After the builders, an "Erro" finding ends the run with the report
    // (false: the run goes on to its file).
    bool paraComErrosDosConstrutores = true;
    // The debit and credit check of the period's entries (empty: none).
    std::function<void(ContextoEcontas &, platform::Database &, const QString &periodo)> debitosCreditos;
    QStringList correcoesAntesSaldos;
    std::vector<PassoOrdemEcontas> saldos;
    QStringList correcoesAposSaldos;
    GravacaoEcontas gravacao;
};

// What a layout's header writes besides the run's values: the code of the
// last declaration and whether the declarant's CNPJ goes in (the layouts
// before 2018 write twenty zeros and no CNPJ).
struct CamposCabecalhoEcontas {
    QString ultimaDeclaracao;
    bool cnpj = true;
    QString usoOrgao = QStringLiteral(" ");   // USO_ORGAO (the 2015 layout: its organ's CNPJ)
};
inline const CamposCabecalhoEcontas CabecalhoAntigoEcontas{QStringLiteral("00000000000000000000"), false,
                                                          QStringLiteral(" ")};

// The header row of a run (REG000): the declaration and layout version with
// the run's sequence number, exercise, sphere, generation date, municipality
// and CNPJ.
void InsereCabecalhoEcontas(const ContextoEcontas &ctx, platform::Database &db, const QString &tipoDeclaracao,
                            const QString &versaoLayout, const CamposCabecalhoEcontas &campos = {});

// The run's trailer (REG999) of the period code with the given sequence
// number, stored in place of the period's earlier one, and its file lines.
QStringList TrailerEcontas(platform::Database &db, const QString &periodo, int sequencial);
// Writes the run's lines into the file; the module's fixed folder is made on
// first use, a picked one exists.
void GravaArquivoEcontas(const ContextoEcontas &ctx, const QString &arquivo);

// Runs a table of checks for the period code (the run's codigoPeriodo()):
// each row of each statement is one finding in SIM_ERROS through
// GravaErroSimEcontas ("Erro", the check's table or the row's TABELA, its
// relation, field and text, O1 and O2). :UG binds ctx.CodigoUG, :DTF the end
// date of the period box, :MENSAL the monthly list's code; nothing is shown or
// stopped here (a generator tests SIM_ERROS after its checks).
void VerificaEcontas(const std::vector<VerificacaoEcontas> &verificacoes, ContextoEcontas &ctx, platform::Database &db,
                     const QString &periodo);
// Clicks, in order, the buttons of an order whose condition holds for the
// run's exercise (ctx.controles.exercicio) and the period code given.
void ExecutaOrdemEcontas(const std::vector<PassoOrdemEcontas> &ordem, ContextoEcontas &ctx, platform::Database &db,
                         const QString &periodo);

// The run of a generator by its profile.
void ExecutaGeradorEcontas(const PerfilGeradorEcontas &perfil, ContextoEcontas &ctx, platform::Database &db);
// Registers the run of the profile as the routine of its name; the profile
// outlives the registry.
void RegistraGeradorEcontas(const PerfilGeradorEcontas &perfil);

// The buttons a run of the profile clicks, in order, for that exercise and
// period code.
QStringList BotoesGeradorEcontas(const PerfilGeradorEcontas &perfil, int exercicio, const QString &periodo);

// The message of a debit total that differs from the credit total of the
// period's REG100 rows (of the unit unless consolidated); the run goes on.
void ConfereDebitosCreditosEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);

// The writer of a profile.
void GravaArquivoEcontas(const GravacaoEcontas &gravacao, ContextoEcontas &ctx, platform::Database &db);
