/*
 * Drives an e-Contas run, from the choice of period and unit in the window to the generated file
 * and the lock on new entries. The window handlers fill the controls in the context; GerarEcontas
 * then claims the run, prepares the tables, lists the units and calls the generator of the
 * exercise through the table of named routines. Routines receive the context and the database, so
 * unit, dates and counters travel in the context and must be set before the call. Findings go to
 * SIM_ERROS, where those marked "Erro" decide whether the report is shown or the run stops. Ends
 * other than a plain return go through silentAbort, and two objects on the stack of GerarEcontas
 * undo the run's state.
 */
#include "EcontasGerar.h"

#include "econtas/ModeloEcontas.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Workstation.h"
#include "platform/Dates.h"

#include <QDir>
#include <QTime>

#include <algorithm>

namespace {

using platform::Database;

// Goes into OCORRENCIA3 as the mark of an error. ExistemErrosEcontas looks for exactly this text,
// so a finding written with another one neither stops a run nor brings up the report there.
const QString TextoErro = QStringLiteral("Erro");

void informa(const QString &texto)
{
    InformaEcontas(texto);
}

// Being noreturn, it lets callers use it as the last word of a branch, with no return after it.
[[noreturn]] void paraComMensagem(const QString &texto)
{
    ParaComMensagemEcontas(texto);
}

bool pergunta(const QString &texto)
{
    return platform::prompt().question(QStringLiteral("Confirmação"), texto, false, platform::PromptIcon::Question);
}

QString textoDaData(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

// Day and month arrive as text: "30/04" with exercise 2019 gives "30/04/2019", the form the date
// controls hold.
QString diaDoExercicio(const QString &diaMes, int exercicio)
{
    return diaMes + QLatin1Char('/') + QString::number(exercicio);
}

void defineDatas(ContextoEcontas &ctx, const QString &inicio, const QString &fim)
{
    ctx.controles.dataInicio = diaDoExercicio(inicio, ctx.controles.exercicio);
    ctx.controles.dataFim = diaDoExercicio(fim, ctx.controles.exercicio);
}

// Blanks around the number are accepted; empty text or anything else that is no integer throws,
// and the message quotes the text as typed.
int inteiro(const QString &texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return valor;
}

// The managing units of a run, in order.
struct UnidadeEcontas {
    int codigo = 0;
    QString nome;
    // Becomes the context's CnpjDeclarante while this unit is generated, from 2018 on and except
    // for period 901.
    QString cnpj;
};

std::vector<UnidadeEcontas> unidadesDaExecucao(ContextoEcontas &ctx, Database &db)
{
    // The lambda picks one of three lists: the unit typed in the window, all units when no
    // government is set, or the units of that government. It returns the query bound but not run,
    // so the execution and reading below serve all three.
    platform::Query q = [&] {
        if (!ctx.controles.codigoUnidade.isEmpty()) {
            platform::Query u = db.query(QStringLiteral("SELECT * FROM UNIDADEGESTORA where UNICOD = :UGCOD"));
            u.bind(QStringLiteral("UGCOD"), ctx.controles.codigoUnidade);
            // A typed unit wins over the consolidated mark. GerarEcontas tests that mark after
            // this call, so the run then takes the unit-by-unit path.
            MarcaConsolidada(ctx, false);
            return u;
        }
        if (ctx.GovernoEcontas < 1)
            return db.query(QStringLiteral("SELECT * FROM UNIDADEGESTORA ORDER BY UNICOD"));
        // A managing unit is tied to the government through its budget units, matched by organ and
        // unit code joined together. DISTINCT is needed because several budget units can lead to
        // the same managing unit.
        platform::Query g = db.query(QStringLiteral(
            "SELECT DISTINCT U.UNICOD, U.UNINOME, U.UNICNPJ FROM UNIDADEGESTORA U "
            "JOIN UND_ORC_UND_GES G ON G.UOGUNIDADEGESTORA = U.UNICOD "
            "JOIN UNIDADEORCAMENTARIA O ON O.UNDCODORGAO || O.UNDCODIGO = G.UOGORGAO || G.UOGUNIDADE "
            "WHERE O.UNDGOVERNO = :GOVERNO ORDER BY U.UNICOD"));
        g.bind(QStringLiteral("GOVERNO"), ctx.GovernoEcontas);
        return g;
    }();
    q.exec();
    std::vector<UnidadeEcontas> unidades;
    while (q.next())
        unidades.push_back({int(q.integer(QStringLiteral("UNICOD"))), q.text(QStringLiteral("UNINOME")),
                            q.text(QStringLiteral("UNICNPJ"))});
    return unidades;
}

// The generator of the exercise.
QString geradorDoExercicio(const ContextoEcontas &ctx, Database &db)
{
    const int exercicio = ctx.controles.exercicio;
    // The choice by exercise: 2014 gives "Gera PCASP" or, without the NBCASP mark, "Gera Ug"; 2015
    // to 2017 give "Gera 2015"; 2018 and later give "Gera 2018".
    if (exercicio < 2015) {
        if (ctx.controles.nbcasp)
            return QStringLiteral("Gera PCASP");
        db.execSchema(QStringLiteral("ALTER TABLE REG999 ADD BRANCO2 CHAR(174)"));
        return QStringLiteral("Gera Ug");
    }
    if (exercicio < 2018)
        return QStringLiteral("Gera 2015");
    return QStringLiteral("Gera 2018");
}

void executaGerador(ContextoEcontas &ctx, Database &db)
{
    // Both counters restart with each generator call, so in a unit-by-unit run one unit's
    // numbering does not continue from the previous unit's.
    ctx.ContadorSequencial = 0;
    ctx.UltimoSequencialLancamento = 0;
    ExecutaRotinaEcontas(geradorDoExercicio(ctx, db), ctx, db);
}

// The period named by the lock questions: the quadrimester's name before 2020,
// the month's (or the item's) from 2020.
QString periodoDoBloqueio(const ContextoEcontas &ctx)
{
    if (ctx.controles.exercicio < 2020)
        return ctx.controles.periodoQuadrimestre.mid(3, 23).trimmed();
    // "103 - Março" becomes "- Março" after the first cut and "Março" once the dash is dropped.
    // Items without a dash, such as "401 Primeiro Quadrimestre", need just the first step.
    QString nome = ctx.controles.periodoMensal.mid(3).trimmed();
    if (nome.startsWith(QLatin1Char('-')))
        nome = nome.mid(1).trimmed();
    return nome.left(23);
}

// The lock rows of the exercise, one per unit, in one transaction.
void gravaBloqueio(ContextoEcontas &ctx, Database &db, const std::vector<int> &unidades)
{
    // A lock reaches from 1 January to the end of the month of DataFinal, whatever the period's
    // own first day: a run ending on 31/08 locks January to August.
    const QDate primeiroDia(ctx.controles.exercicio, 1, 1);
    const QDate ultimoDia = UltimoDiaDoMes(ctx.DataFinal);
    platform::inTransactionRetried(db, [&] {
        // The delete matches type, first day and unit but not the final date. A lock up to 31/08
        // therefore replaces the same unit's lock up to 30/04, and a repeated attempt of the
        // transaction leaves one row per unit.
        platform::Query apaga = db.query(QStringLiteral(
            "DELETE FROM FERIADO WHERE FERTIPO = 98 AND FERDATA = :DATA AND FERUNIDADEORC = :UNIDADE"));
        platform::Query insere = db.query(QStringLiteral(
            "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
            "FERDATAFINAL, FERUNIDADEORC) VALUES (GEN_ID(GEN_FERIADO_ID, 1), :DATA, "
            "'eContas para esta data já Gerado', 98, '2', '1', :FINAL, :UNIDADE)"));
        for (int unidade : unidades) {
            apaga.bind(QStringLiteral("DATA"), primeiroDia).bind(QStringLiteral("UNIDADE"), QString::number(unidade)).exec();
            insere.bind(QStringLiteral("DATA"), primeiroDia)
                .bind(QStringLiteral("FINAL"), ultimoDia)
                .bind(QStringLiteral("UNIDADE"), QString::number(unidade))
                .exec();
        }
    });
}

// Every end of a run: Timer1 off, "Fechar" again, the controls shown.
class FimDaExecucao {
public:
    explicit FimDaExecucao(ContextoEcontas &ctx) : m_ctx(ctx) {}
    // As a destructor it also runs when an exception leaves GerarEcontas, so an aborted run does
    // not leave the window with "Cancelar" showing or a cancel request pending for the next run.
    ~FimDaExecucao()
    {
        m_ctx.controles.cronometroAtivo = false;
        m_ctx.controles.emExecucao = false;
        m_ctx.cancelado = false;
        if (m_ctx.mostraControles)
            m_ctx.mostraControles();
    }

private:
    ContextoEcontas &m_ctx;
};

}

const QStringList &ItensQuadrimestre()
{
    // The first three characters are the period code that the rest of the module compares.
    // Position matters too: SaiQuadrimestre knows "901 LOA" by its index 3.
    static const QStringList itens = {QStringLiteral("401 Primeiro Quadrimestre"), QStringLiteral("402 Segundo Quadrimestre"),
                                      QStringLiteral("403 Terceiro Quadrimestre"), QStringLiteral("901 LOA"),
                                      QStringLiteral("902 LDO"), QStringLiteral("903 PPA"),
                                      QStringLiteral("999 Balanço Geral")};
    return itens;
}

const QStringList &ItensMensais()
{
    // The twelve months must stay at indexes 0 to 11: EscolheMes treats any higher index as a
    // consolidated period. The codes come from the first three characters, with or without a dash
    // after them.
    static const QStringList itens = {
        QStringLiteral("101 - Janeiro"), QStringLiteral("102 - Fevereiro"), QStringLiteral("103 - Março"),
        QStringLiteral("104 - Abril"), QStringLiteral("105 - Maio"), QStringLiteral("106 - Junho"),
        QStringLiteral("107 - Julho"), QStringLiteral("108 - Agosto"), QStringLiteral("109 - Setembro"),
        QStringLiteral("110 - Outubro"), QStringLiteral("111 - Novembro"), QStringLiteral("112 - Dezembro"),
        QStringLiteral("113 - Consolidação de saldos"), QStringLiteral("901 - LOA"),
        QStringLiteral("401 Primeiro Quadrimestre"), QStringLiteral("402 Segundo Quadrimestre"),
        QStringLiteral("403 Terceiro Quadrimestre"), QStringLiteral("902 - LDO"), QStringLiteral("903 - PPA"),
        QStringLiteral("999 - Balanço Geral")};
    return itens;
}

// --- Findings ----------------------------------------------------------------

void GravaErroSimEcontas(Database &db, const ContextoEcontas &ctx, const QString &ocorrencia3, const QString &tabela,
                         const QString &relacao, const QString &campo, const QString &erro,
                         const QString &ocorrencia1, const QString &ocorrencia2, int linha)
{
    // One statement for the run's findings, prepared at the first one.
    if (!ctx.insercaoErros || ctx.bancoErros != &db) {
        // A statement belongs to the connection that prepared it, so a context used with another
        // Database gets a new one. The fields are mutable because findings are also recorded
        // through a const context.
        ctx.insercaoErros = std::make_shared<platform::Query>(db.query(QStringLiteral(
            "INSERT INTO SIM_ERROS (TABELA,RELACAO,CAMPO,LINHA,ERRO,OCORRENCIA1,OCORRENCIA2,OCORRENCIA3,MODULO) "
            "VALUES (:TABELA,:RELACAO,:CAMPO,:LINHA,:ERRO,:OCORRENCIA1,:OCORRENCIA2,:OCORRENCIA3,:MODULO)")));
        ctx.bancoErros = &db;
    }
    platform::Query &q = *ctx.insercaoErros;
    // Texts are cut to fixed lengths before binding, so a long name or message gives a shortened
    // finding. The severity text is the first text argument of the function but lands in
    // OCORRENCIA3.
    q.bind(QStringLiteral("TABELA"), tabela.left(20))
        .bind(QStringLiteral("RELACAO"), relacao.left(20))
        .bind(QStringLiteral("CAMPO"), campo.left(50))
        .bind(QStringLiteral("LINHA"), linha)
        .bind(QStringLiteral("ERRO"), erro.left(200))
        .bind(QStringLiteral("OCORRENCIA1"), ocorrencia1.left(150))
        .bind(QStringLiteral("OCORRENCIA2"), ocorrencia2.left(150))
        .bind(QStringLiteral("OCORRENCIA3"), ocorrencia3.left(150))
        .bind(QStringLiteral("MODULO"), ModuloEcontas)
        .exec();
    // Pending messages run after each finding, so a click on "Cancelar" can set its flag here; the
    // run reacts at the next VerificaCancelamentoEcontas.
    if (ctx.processaEventos)
        ctx.processaEventos();
}

bool ExistemErrosEcontas(Database &db)
{
    // The table is shared with other modules, hence the filter on MODULO here and in the delete
    // below.
    return db.exists(QStringLiteral("SELECT * FROM SIM_ERROS where OCORRENCIA3 = :PARAM1 AND MODULO = :MODULO"),
                     {{QStringLiteral("PARAM1"), TextoErro}, {QStringLiteral("MODULO"), ModuloEcontas}});
}

void LimpaErrosEcontas(Database &db)
{
    db.exec(QStringLiteral("DELETE FROM SIM_ERROS WHERE MODULO = :MODULO"), {{QStringLiteral("MODULO"), ModuloEcontas}});
}

void ExibeRelatorioErros(const ContextoEcontas &ctx)
{
    if (ctx.processaEventos)
        ctx.processaEventos();
    if (ctx.mostraRelatorioErros)
        ctx.mostraRelatorioErros();
}

// --- Routines ------------------------------------------------------------------

std::map<QString, RotinaEcontas> &RotinasEcontas()
{
    // A local static is built at the first call, so routines can be registered from any point of
    // the start-up without depending on the order in which source files are initialised.
    static std::map<QString, RotinaEcontas> rotinas;
    return rotinas;
}

void RegistraRotinaEcontas(const QString &nome, RotinaEcontas rotina)
{
    // A name registered twice keeps the later routine.
    RotinasEcontas()[nome] = std::move(rotina);
}

void VerificaCancelamentoEcontas(const ContextoEcontas &ctx)
{
    // The messages must run before the test: a click on "Cancelar" still waiting in the queue has
    // not set the flag yet.
    if (ctx.processaEventos)
        ctx.processaEventos();
    if (ctx.cancelado)
        platform::silentAbort();
}

void ExecutaRotinaEcontas(const QString &nome, ContextoEcontas &ctx, Database &db)
{
    VerificaCancelamentoEcontas(ctx);
    const auto rotina = RotinasEcontas().find(nome);
    // A name registered with an empty routine is treated like an unknown name. Both leave a
    // finding and show the report before the abort, so the user learns which routine was
    // unavailable.
    if (rotina == RotinasEcontas().end() || !rotina->second) {
        GravaErroSimEcontas(db, ctx, TextoErro, QStringLiteral("eContas"), QStringLiteral("Rotinas"), nome,
                            QStringLiteral("Rotina %1 indisponível").arg(nome), QString(), QString(), 0);
        ExibeRelatorioErros(ctx);
        platform::silentAbort();
    }
    rotina->second(ctx, db);
}

// --- The run claim ---------------------------------------------------------------

ReservaEcontas::ReservaEcontas(Database &db) : m_db(db)
{
    const QString estacao = platform::workstationName();
    // The holder's connection is alive while the engine lists its attachment.
    const QString outra = platform::inTransactionRetried(db, [&]() -> QString {
        // The claim is the single row with ID 1. It blocks when another connection holds it and
        // that connection is still attached; a row left behind by a program that died names an
        // attachment no longer listed, and the next run takes it over.
        platform::Query q = db.query(QStringLiteral(
            "SELECT E.ESTACAO FROM ECONTAS_EXECUCAO E WHERE E.ID = 1 AND E.CONEXAO <> CURRENT_CONNECTION "
            "AND EXISTS (SELECT 1 FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = E.CONEXAO)"));
        q.exec();
        // An empty result means that the claim was obtained, so a holder without a station name
        // has to be returned as "?".
        if (q.next())
            return q.text(QStringLiteral("ESTACAO")).isEmpty() ? QStringLiteral("?") : q.text(QStringLiteral("ESTACAO"));
        // Look-up and claim share one transaction, and MATCHING (ID) overwrites the existing row
        // instead of adding a second.
        db.exec(QStringLiteral("UPDATE OR INSERT INTO ECONTAS_EXECUCAO (ID, CONEXAO, ESTACAO, INICIO) "
                               "VALUES (1, CURRENT_CONNECTION, :ESTACAO, CURRENT_TIMESTAMP) MATCHING (ID)"),
                {{QStringLiteral("ESTACAO"), estacao.left(100)}});
        return QString();
    });
    // The message is shown after the transaction has ended, so no transaction stays open while the
    // user reads it. The abort leaves the constructor, hence the destructor does not run for a
    // claim that was refused.
    if (!outra.isEmpty())
        paraComMensagem(QStringLiteral("Geração do eContas em andamento no terminal %1. Aguarde o término "
                                       "para gerar novamente.")
                            .arg(outra));
}

ReservaEcontas::~ReservaEcontas()
{
    // The destructor can run while an exception is already on its way, and a second one leaving it
    // would end the program. The condition on CONEXAO keeps it from releasing another connection's
    // claim.
    try {
        m_db.exec(QStringLiteral("UPDATE ECONTAS_EXECUCAO SET CONEXAO = NULL, ESTACAO = NULL "
                                 "WHERE ID = 1 AND CONEXAO = CURRENT_CONNECTION"));
    } catch (const DatabaseError &) {
        // The claim goes with the connection anyway.
    }
}

// --- Window handlers -------------------------------------------------------------

void IniciaContextoEcontas(ContextoEcontas &ctx, Database &db, const QString &codigoGoverno)
{
    // Empty text keeps the present government; below 1 the run covers all managing units. Text
    // that is no number throws before any field is changed.
    if (!codigoGoverno.isEmpty())
        ctx.GovernoEcontas = inteiro(codigoGoverno);
    ctx.controles.etapa = QStringLiteral("Registros Gerados:");
    ctx.controles.unidades = QStringLiteral("0 de 0:");
    platform::Query e = db.query(QStringLiteral("SELECT * FROM ENTIDADE ORDER BY ENTCOD"));
    e.exec();
    // The first entity by code is the one used. Its exercise must be read before the dates below
    // are built, since defineDatas takes the year from it.
    if (e.next()) {
        ctx.CidadeEntidade = e.text(QStringLiteral("ENTCIDADE"));
        // Type "2" is kept; any other value, empty included, counts as "1".
        ctx.EsferaPoder = e.text(QStringLiteral("ENTTIPO")) == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
        ctx.NomeEntidadeAtual = e.text(QStringLiteral("ENTNOME"));
        ctx.CnpjDeclarante = e.text(QStringLiteral("ENTCNPJ"));
        ctx.controles.exercicio = int(e.integer(QStringLiteral("ENTEXERCICIO")));
    }
    defineDatas(ctx, QStringLiteral("01/01"), QStringLiteral("30/04"));
    platform::Query c = db.query(QStringLiteral("SELECT * FROM CIDADE WHERE trim(CIDADEDESC)= :PARAM1"));
    c.bind(QStringLiteral("PARAM1"), ctx.CidadeEntidade.trimmed()).exec();
    if (c.next()) {
        ctx.controles.codigoMunicipio = c.text(QStringLiteral("CIDADETCMPA"));
        ctx.controles.nomeMunicipio = c.text(QStringLiteral("CIDADEDESC")).toUpper();
    }
}

void EscolheQuadrimestre(ContextoEcontas &ctx, const QString &item)
{
    ctx.controles.periodoQuadrimestre = item;
    const QString codigo = item.left(3);
    // Up to 2017 a quadrimester covers its own four months; from 2018 it accumulates from January.
    // Period 402 is 01/05 to 31/08 in 2017 and 01/01 to 31/08 in 2018. Codes other than the three
    // quadrimesters take the whole year.
    const bool ate2017 = ctx.controles.exercicio < 2018;
    if (codigo == QLatin1String("401"))
        defineDatas(ctx, QStringLiteral("01/01"), QStringLiteral("30/04"));
    else if (codigo == QLatin1String("402"))
        defineDatas(ctx, ate2017 ? QStringLiteral("01/05") : QStringLiteral("01/01"), QStringLiteral("31/08"));
    else if (codigo == QLatin1String("403"))
        defineDatas(ctx, ate2017 ? QStringLiteral("01/09") : QStringLiteral("01/01"), QStringLiteral("31/12"));
    else
        defineDatas(ctx, QStringLiteral("01/01"), QStringLiteral("31/12"));
}

void SaiQuadrimestre(ContextoEcontas &ctx, int indice)
{
    // Index 3 is "901 LOA", which is not generated consolidated: the mark is removed and its box
    // stays disabled until another item is left.
    if (indice == 3)
        ctx.controles.consolidada = false;
    ctx.controles.consolidadaHabilitada = indice != 3;
}

namespace {

// The first managing unit of the town hall becomes the run's unit (113, 901).
void escolhePrefeitura(ContextoEcontas &ctx, Database &db)
{
    platform::Query q = db.query(QStringLiteral(
        "SELECT * FROM UNIDADEGESTORA WHERE UPPER(UNINOME) CONTAINING  :PARAM1 ORDER BY UNICOD"));
    q.bind(QStringLiteral("PARAM1"), QStringLiteral("PREFEITURA")).exec();
    // Without a matching unit the selection stays as it was, so periods 113 and 901 remain
    // consolidated.
    if (!q.next())
        return;
    ctx.controles.nomeUnidade = q.text(QStringLiteral("UNINOME"));
    // This call also takes off the consolidated mark that EscolheMes set just before for an index
    // above 11. Choosing 113 or 901 thus ends with the town hall's unit selected.
    MudaCodigoUnidade(ctx, db, q.text(QStringLiteral("UNICOD")));
}

}

void EscolheMes(ContextoEcontas &ctx, Database &db, int indice)
{
    // An index outside the list, such as -1 for no choice, leaves the previous period in place.
    if (indice < 0 || indice >= ItensMensais().size())
        return;
    ctx.controles.indiceMensal = indice;
    ctx.controles.periodoMensal = ItensMensais().at(indice);
    if (indice > 11)
        MarcaConsolidada(ctx, true);
    // Before 2020 the dates come from EscolheQuadrimestre; the monthly choice is stored but must
    // not overwrite them.
    if (ctx.controles.exercicio < 2020)
        return;
    const QString codigo = ctx.controles.periodoMensal.left(3);
    const int numero = codigo.toInt();
    // The month is the code less 100: 102 in 2024 gives 01/02/2024 to 29/02/2024.
    if (numero >= 101 && numero <= 112) {
        const QDate inicio(ctx.controles.exercicio, numero - 100, 1);
        ctx.controles.dataInicio = textoDaData(inicio);
        ctx.controles.dataFim = textoDaData(UltimoDiaDoMes(inicio));
    } else if (numero == 113) {
        escolhePrefeitura(ctx, db);
        defineDatas(ctx, QStringLiteral("01/01"), QStringLiteral("31/12"));
    } else if (numero == 401 || numero == 402 || numero == 403) {
        defineDatas(ctx, QStringLiteral("01/01"),
                    numero == 401 ? QStringLiteral("30/04") : numero == 402 ? QStringLiteral("31/08") : QStringLiteral("31/12"));
    } else if (numero == 999) {
        defineDatas(ctx, QStringLiteral("01/01"), QStringLiteral("31/12"));
        // The mark is cleared and then set again at the end of the branch, so the period ends up
        // consolidated, with the unit code emptied. The two controls are disabled so that the user
        // cannot change that.
        ctx.controles.consolidada = false;
        ctx.controles.consolidadaHabilitada = false;
        ctx.controles.unidadeHabilitada = false;
        MarcaConsolidada(ctx, true);
    } else if (numero == 901) {
        escolhePrefeitura(ctx, db);
    }
}

void MudaCodigoUnidade(ContextoEcontas &ctx, Database &db, const QString &texto)
{
    ctx.controles.codigoUnidade = texto;
    // Empty text changes neither the name nor the mark. MarcaConsolidada empties the code and
    // writes "Consolidado"; an empty text passed on here must not undo that.
    if (texto.isEmpty())
        return;
    // A text being typed that is no code yet names no unit; leaving Edit5
    // refuses it.
    bool codigo = false;
    const int unidade = texto.trimmed().toInt(&codigo);
    QString nome;
    if (codigo) {
        platform::Query q = db.query(QStringLiteral("SELECT UNINOME FROM UNIDADEGESTORA WHERE UNICOD = :PARAM1"));
        q.bind(QStringLiteral("PARAM1"), unidade).exec();
        if (q.next())
            nome = q.text(QStringLiteral("UNINOME"));
    }
    ctx.controles.nomeUnidade = nome;
    // Any text in the field, even an incomplete code, ends the consolidated mode; an unknown code
    // also leaves the unit's name empty.
    MarcaConsolidada(ctx, false);
}

void SaiCodigoUnidade(ContextoEcontas &ctx)
{
    // An empty field keeps the previous CodigoUG; text that is no number throws and also leaves it
    // unchanged.
    if (!ctx.controles.codigoUnidade.isEmpty())
        ctx.CodigoUG = inteiro(ctx.controles.codigoUnidade);
}

void MarcaConsolidada(ContextoEcontas &ctx, bool marcada)
{
    ctx.controles.consolidada = marcada;
    // Marking and a unit code exclude each other, since unidadesDaExecucao would let the code win.
    // Unmarking leaves code and name alone, because MudaCodigoUnidade calls this right after
    // setting them.
    if (marcada) {
        ctx.controles.codigoUnidade.clear();
        ctx.controles.nomeUnidade = QStringLiteral("Consolidado");
    }
}

void SaiMunicipio(ContextoEcontas &ctx, Database &db)
{
    // The city is matched by trimmed name, as in IniciaContextoEcontas, so the code saved here is
    // the one loaded at the next opening.
    db.exec(QStringLiteral("UPDATE CIDADE SET CIDADETCMPA = :CODIGO WHERE trim(CIDADEDESC) = :CIDADE"),
            {{QStringLiteral("CODIGO"), ctx.controles.codigoMunicipio},
             {QStringLiteral("CIDADE"), ctx.CidadeEntidade.trimmed()}});
}

QString TempoDecorridoEcontas(const QDateTime &inicio, const QDateTime &agora)
{
    // A start that is not set, or lies after the present time, counts as zero. 3725 seconds give
    // "01:02:05"; the hours are not wrapped at 24.
    const qint64 segundos = inicio.isValid() ? std::max<qint64>(0, inicio.secsTo(agora)) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

void Timer1Timer(ContextoEcontas &ctx, const QDateTime &agora)
{
    // The timer is active from the window's creation, before any run, so the start time must be
    // tested as well.
    if (ctx.controles.cronometroAtivo && ctx.InicioExecucao.isValid())
        ctx.controles.tempo = TempoDecorridoEcontas(ctx.InicioExecucao, agora);
}

QString PastaSaidaEcontas(const QString &textoPasta)
{
    return platform::mapFixedPath(textoPasta);
}

// --- The run -------------------------------------------------------------------------

void PreparaTabelasEcontas(Database &db)
{
    // The creation statements are issued at each run, not just at the first, so execSchema has to
    // cope with tables that already exist.
    db.execSchema(QStringLiteral("CREATE TABLE SALDOFIN (\n"
                                 "CONTA     CHAR(10),\n"
                                 "SIG       NUMERIC(15,2),\n"
                                 "DG        NUMERIC(15,2),\n"
                                 "CG        NUMERIC(15,2),\n"
                                 "SFG       NUMERIC(15,2),\n"
                                 "SITXT     NUMERIC(15,2),\n"
                                 "DTXT      NUMERIC(15,2),\n"
                                 "CTXT      NUMERIC(15,2),\n"
                                 "SFTXT     NUMERIC(15,2),\n"
                                 "DIFERE    NUMERIC(15,2),\n"
                                 "OPERACAO  VARCHAR(20))"));
    db.execSchema(QStringLiteral("CREATE TABLE REG080 ( \n"
                                 "TIPOREGISTRO           CHAR(3),\n"
                                 "SEQUENCIAL             CHAR(10),\n"
                                 "BRANCO1                CHAR(1),\n"
                                 "ORGAO_UNIDADE_GESTORA  CHAR(10),\n"
                                 "COD_EVENTO             CHAR(4),\n"
                                 "COD_CONTA              CHAR(9),\n"
                                 "SALDO                  CHAR(15),\n"
                                 "BRANCO2                CHAR(200),\n"
                                 "BRANCO3                CHAR(200),\n"
                                 "BRANCO4                CHAR(200),\n"
                                 "BRANCO5                CHAR(200),\n"
                                 "BRANCO6                CHAR(147),\n"
                                 "FINAL                  CHAR(1),\n"
                                 "REG000                 CHAR(3),\n"
                                 "VELOTESTE              NUMERIC(15,2),\n"
                                 "UG                     INTEGER)"));
}

namespace {

void adicionaColunasReg100(Database &db)
{
    // DTINI has to exist before GerarEcontas deletes the rows in which it is null.
    for (const char *sql : {"ALTER TABLE REG100 ADD PODER_ORGAO CHAR(5)", "ALTER TABLE REG100 ADD REG090 VARCHAR(8)",
                            "ALTER TABLE REG100 ADD UG INTEGER",
                            "alter table REG100 add constraint PK_REG100 primary key "
                            "(TIPOREGISTRO,ORGAO_UNIDADE_GESTORA,SEQ_CONTABIL,REG000)",
                            "ALTER TABLE REG100 ADD DTINI DATE", "ALTER TABLE REG100 ADD DTFIM DATE",
                            "ALTER TABLE REG100 ADD LANCAMENTO INTEGER"})
        db.execSchema(QString::fromLatin1(sql));
}

// Extra-budget movements that pay a remains-to-pay payment take the budget
// unit of that payment's commitment.
void alinhaMovimentosExtra(Database &db)
{
    // Organ and unit are taken from the same commitment. The EXISTS limits the update to movements
    // whose pair differs from it: 02/05 against a commitment in 03/01 becomes 03/01, while
    // movements without such a payment are left alone instead of being set to null.
    db.exec(QStringLiteral(
        "UPDATE MOVIMENTO_EXTRA M SET "
        "M.MOEORGAO = (SELECT E.RPEORGAOATUAL FROM RPPAGAMENTO P JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO "
        "WHERE P.RPGCOD = M.MOERPPAGAMENTO), "
        "M.MOEUNIDADE = (SELECT E.RPEUNIDADEATUAL FROM RPPAGAMENTO P JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO "
        "WHERE P.RPGCOD = M.MOERPPAGAMENTO) "
        "WHERE EXISTS (SELECT 1 FROM RPPAGAMENTO P JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO "
        "WHERE P.RPGCOD = M.MOERPPAGAMENTO "
        "AND M.MOEORGAO || M.MOEUNIDADE <> E.RPEORGAOATUAL || E.RPEUNIDADEATUAL)"));
}

void verificaBancos(ContextoEcontas &ctx, Database &db)
{
    platform::Query q = db.query(QStringLiteral("select * from conta where CONBANCO>:pbanco"));
    q.bind(QStringLiteral("pbanco"), 999).exec();
    // Each account with a bank code above 999 becomes an error, and GerarEcontas stops on these
    // before calling any generator; 999 itself passes.
    while (q.next())
        GravaErroSimEcontas(db, ctx, TextoErro, QStringLiteral("Contas Bancárias"), QStringLiteral("Bancos"),
                            QStringLiteral("Contas Bancárias Com Código de Banco Inválido"), QString(),
                            q.text(QStringLiteral("CONBANCO")),
                            q.text(QStringLiteral("CONCOD")) + QLatin1Char('-') + q.text(QStringLiteral("CONNOMECLATURA")),
                            ctx.RegistroAtual);
}

}

void GerarEcontas(ContextoEcontas &ctx, Database &db)
{
    // Tested before the claim and the clean-up object exist, so this return leaves the window and
    // the database untouched.
    if (ctx.controles.exercicio >= 2020 && ctx.controles.indiceMensal < 0) {
        informa(QStringLiteral("Escolha a Competência"));
        return;
    }
    // Declared before the claim and therefore destroyed after it: the claim is released first,
    // then the window shows that it is free again.
    FimDaExecucao fim(ctx);
    ctx.cancelado = false;
    // Taken before any table is touched, because the work tables and the findings are shared by
    // all stations.
    ReservaEcontas reserva(db);

    // 1.
    ctx.ApuracaoSaldos = 0;
    ctx.controles.cronometroAtivo = true;
    ctx.controles.tempoVisivel = true;
    ctx.InicioExecucao = QDateTime::currentDateTime();
    ctx.IndicadorConsolidado = ctx.controles.consolidada ? 1 : 0;
    // 2.-5.
    PreparaTabelasEcontas(db);
    alinhaMovimentosExtra(db);
    // Must come before verificaBancos, whose findings would otherwise be deleted, and old errors
    // would otherwise stop this run.
    LimpaErrosEcontas(db);
    verificaBancos(ctx, db);
    // 6.
    ctx.controles.tempo = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    // 7.
    if (!db.exists(QStringLiteral("SELECT * FROM  C_EVENTO")))
        paraComMensagem(QStringLiteral("Tabela de Eventos sem dados, execute a Atualização das tabelas "));
    // 8.-10.
    adicionaColunasReg100(db);
    // Rows that were in the table before the column was added have no start date and go too; dated
    // rows stay.
    db.exec(QStringLiteral("DELETE FROM REG100 where DTINI is null"));
    ctx.controles.emExecucao = true;
    ctx.atualizaTela();
    // 11.-13.
    const std::vector<UnidadeEcontas> unidades = unidadesDaExecucao(ctx, db);
    const int total = int(unidades.size());
    ctx.controles.progressoUnidades = 0;
    ctx.ContadorUnidades = 0;
    // At this point the errors are those of verificaBancos, and they end the run. Errors found
    // later, by the generators, bring up the report but do not stop the loop over the units.
    if (ExistemErrosEcontas(db)) {
        ExibeRelatorioErros(ctx);
        platform::silentAbort();
    }
    // 14.
    std::vector<int> bloqueadas;
    const int exercicio = ctx.controles.exercicio;
    if (exercicio >= 2020 && ctx.controles.periodoMensal.left(3) == QLatin1String("999")) {
        ctx.controles.nomeUnidade = QStringLiteral(" Balanço Geral ") + ctx.CidadeEntidade;
        // This branch names its generator directly instead of going through executaGerador, so it
        // has to reset the two counters itself.
        ctx.ContadorSequencial = 0;
        ctx.UltimoSequencialLancamento = 0;
        ExecutaRotinaEcontas(QStringLiteral("Gera 2018"), ctx, db);
        bloqueadas.push_back(ctx.CodigoUG);
    } else if (ctx.controles.consolidada) {
        if (exercicio >= 2018) {
            ctx.controles.etapa = ctx.CnpjDeclarante;
            ctx.atualizaTela();
        }
        // One generator call covers all units, but the lock is kept per unit, so each listed unit
        // is noted. With an empty list the unit in CodigoUG stands in, so that there is still
        // something to lock.
        executaGerador(ctx, db);
        for (const UnidadeEcontas &u : unidades)
            bloqueadas.push_back(u.codigo);
        if (bloqueadas.empty())
            bloqueadas.push_back(ctx.CodigoUG);
    } else {
        for (const UnidadeEcontas &u : unidades) {
            VerificaCancelamentoEcontas(ctx);
            // The generator gets no unit as an argument; CodigoUG and the controls set below tell
            // it which one to produce.
            ctx.CodigoUG = u.codigo;
            ++ctx.ContadorUnidades;
            ctx.controles.unidades = QStringLiteral("%1 de %2").arg(ctx.ContadorUnidades).arg(total);
            ctx.atualizaTela();
            // Must come before the name is set: it looks up nomeUnidade itself and would overwrite
            // the " Balanço Geral " text. ArquivoPeriodoEcontas later puts that name into the file
            // name.
            MudaCodigoUnidade(ctx, db, QString::number(u.codigo));
            ctx.controles.nomeUnidade = u.nome;
            if (ctx.codigoQuadrimestre() == QLatin1String("999"))
                ctx.controles.nomeUnidade = QStringLiteral(" Balanço Geral ") + ctx.CidadeEntidade;
            // Period 901 keeps the CNPJ of the entity, loaded by IniciaContextoEcontas.
            if (exercicio >= 2018 && ctx.codigoQuadrimestre() != QLatin1String("901"))
                ctx.CnpjDeclarante = u.cnpj;
            executaGerador(ctx, db);
            bloqueadas.push_back(u.codigo);
            // Whole percent: the second of five units gives 40. Inside the loop total is at least
            // 1; after it the division needs the test for an empty list.
            ctx.controles.progressoUnidades = ctx.ContadorUnidades * 100 / total;
            ctx.atualizaTela();
            if (ExistemErrosEcontas(db))
                ExibeRelatorioErros(ctx);
        }
        if (total)
            ctx.controles.progressoUnidades = ctx.ContadorUnidades * 100 / total;
        if (ExistemErrosEcontas(db))
            ExibeRelatorioErros(ctx);
    }
    // 15. The lock (L); a cancelled run locks nothing.
    VerificaCancelamentoEcontas(ctx);
    const QString quadrimestre = ctx.controles.periodoQuadrimestre;
    // Quadrimesters and the yearly balance lead to the lock; 901, 902 and 903 go straight to the
    // final message. The quadrimester list is tested in every exercise, and EscolheMes does not
    // change it, so monthly runs can reach the questions too.
    if (quadrimestre.startsWith(QLatin1Char('4')) || quadrimestre.left(3) == QLatin1String("999")) {
        if (ctx.CompetenciaEncerrada != 1)
            paraComMensagem(QStringLiteral("Competêcia Não Encerrada, Não Gerado TXT!"));
        // Stopped before the questions, so the elapsed time does not count the wait for an answer.
        ctx.controles.cronometroAtivo = false;
        ctx.atualizaTela();
        const QString periodo = periodoDoBloqueio(ctx);
        // Both answers must be yes, and a no to the first skips the second. A single arg call
        // fills both places of %1 with the period. After a refusal the generators have already
        // run; what is skipped is the lock and the closing message.
        if (!pergunta(QStringLiteral("Arquivo Gerado com Sucesso. Deseja validar e Bloquear novos Lançamentos para "
                                     "esta Competência ?"))
            || !pergunta(QStringLiteral("Com esta operação o usuário Bloqueará o sistema para novos lançamentos "
                                        "referente ao  %1 e o Desbloqueio só será possível através de uma senha de "
                                        "liberação fornecida pela Quarvo. Confirma Bloqueio de Lançamentos de Dados "
                                        "até o  %1 ?")
                             .arg(periodo)))
            paraComMensagem(QStringLiteral("Geração cancelada pelo usuário "));
        gravaBloqueio(ctx, db, bloqueadas);
    }
    // 16.
    ctx.controles.cronometroAtivo = false;
    informa(QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.controles.pasta);
    // A unit-by-unit run leaves its last unit in this field. Without the clearing,
    // unidadesDaExecucao would limit the next run to that unit.
    ctx.controles.codigoUnidade.clear();
}

void InformaEcontas(const QString &texto)
{
    platform::prompt().message(QStringLiteral("Informação"), texto, platform::PromptIcon::Information);
}

void ParaComMensagemEcontas(const QString &texto)
{
    InformaEcontas(texto);
    platform::silentAbort();
}

// --- The writer step ---------------------------------------------------------------

QString ParteNomeArquivoEcontas(QString texto)
{
    // Names come from the registries: a separator in them must not lead elsewhere.
    return texto.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

QString ArquivoPeriodoEcontas(const ContextoEcontas &ctx)
{
    const auto parte = ParteNomeArquivoEcontas;
    // In a consolidated run the fixed word is used, whatever name the unit field shows.
    const QString unidade = ctx.controles.consolidada ? QStringLiteral("Consolidado") : ctx.controles.nomeUnidade;
    // Period 401 of 2018 for the unit "Saude" in "CIDADE" gives "CIDADE_Saude_401 Primeiro
    // Quadrimestre_2018_ECONTAS.TXT". The free texts are stripped of separators one by one; the
    // exercise is a number and needs no such step.
    const QString nome = parte(ctx.controles.nomeMunicipio) + QLatin1Char('_') + parte(unidade) + QLatin1Char('_')
                         + parte(ctx.itemPeriodo()) + QLatin1Char('_') + QString::number(ctx.controles.exercicio)
                         + QStringLiteral("_ECONTAS.TXT");
    // A folder set in PastaArquivo takes precedence and is used as it is; otherwise the folder
    // typed in the window goes through the path mapping first.
    const QString pasta = ctx.PastaArquivo.isEmpty() ? PastaSaidaEcontas(ctx.controles.pasta) : ctx.PastaArquivo;
    return QDir(pasta).filePath(nome);
}
