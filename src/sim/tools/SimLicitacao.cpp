/*
 * Runs one generation of the procurement files for a competence and keeps the database in step
 * with the outcome. GeraSimLicitacao passes a chain of gates, executes the steps of
 * OrdemSimLicitacao through the writers registered in EscritoresSimLicitacao, then reads SIM_ERROS
 * to choose between locking the competence and clearing it again. The SimContexto carries the
 * competence, the output folder and the progress callbacks through the steps, while
 * LigacoesSimLicitacao holds optional window hooks, each tested before it is called. Competences
 * are stored as MMYYYY, so comparisons by order go through a YYYYMM form.
 */
#include "SimLicitacao.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/blocks/licitacao/ComissoesSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/tools/GeradorLicitacaoSim.h"
#include "sim/core/SimMarcas.h"
#include "platform/Text.h"
#include "platform/Dates.h"
#include "sim/validation/VerificacoesSimLicitacao.h"
#include "sim/core/SimSiafic.h"

#include <QDir>
#include <QFile>

namespace {

// A competence MMYYYY as YYYYMM: staged competences compare by year, then month.
QString anoMes(const QString &competencia)
{
    // "032024" becomes "202403". Compared as raw text, "122023" would sort after "012024"; turned
    // round, "202312" sorts before "202401" as it must.
    return competencia.mid(2, 4) + competencia.left(2);
}

const QString Confirmacao = QStringLiteral("Confirmação");

// The size is tested first, so an empty or short code fails without looking at its characters;
// "12" and "12A" are both refused.
bool tresDigitos(const QString &codigo)
{
    return codigo.size() == 3 && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c.isDigit(); });
}

// January 1st of the competence's year is the key under which the exercise's lock row is stored in
// FERDATA, whatever the month.
QDate inicioDoAno(const QString &competencia)
{
    return QDate(competencia.mid(2, 4).toInt(), 1, 1);
}

// "022024" gives 2024-02-29. The lock is written and looked up with this same date, so both sides
// must keep deriving it here.
QDate fimDoMes(const QString &competencia)
{
    return UltimoDiaDoMes(QDate(competencia.mid(2, 4).toInt(), competencia.left(2).toInt(), 1));
}

bool pergunta(const QString &titulo, const QString &texto)
{
    return platform::prompt().question(titulo, texto, false, platform::PromptIcon::Question);
}

// Only the button is set and the other fields keep their defaults; the button is the key that
// finds the writer in the registry.
PassoOrdemSim escritor(const QString &botao)
{
    PassoOrdemSim p;
    p.botao = botao;
    return p;
}

QString removido(const QString &competencia)
{
    return QStringLiteral("Removido o Histórico do SIM para ") + NomeDoMes(competencia.left(2)) +
           QStringLiteral(" de ") + competencia.mid(2, 4);
}

}

// One row is enough to decide, hence FIRST 1 instead of a count.
bool ContabilidadeNoBancoSimLicitacao(platform::Database &db)
{
    return db.exists(QStringLiteral("SELECT FIRST 1 EMPCOD FROM EMPENHO"));
}

// Reads the entity first, because its city name is the only link to the CIDADE row. Without an
// entity row the defaults stay and the city is searched with an empty name.
EntidadeSimLicitacao CarregaEntidadeSimLicitacao(platform::Database &db)
{
    EntidadeSimLicitacao e;
    platform::Query q = db.query(QStringLiteral("SELECT FIRST 1 ENTCIDADE, ENTTIPO, ENTCEP, ENTEXERCICIO FROM ENTIDADE"));
    q.exec();
    if (q.next()) {
        e.cidade = q.text(QStringLiteral("ENTCIDADE"));
        e.tipo = int(q.integer(QStringLiteral("ENTTIPO")));
        e.cep = q.text(QStringLiteral("ENTCEP"));
        e.exercicio = int(q.integer(QStringLiteral("ENTEXERCICIO")));
    }
    // Both sides are trimmed, so padding does not prevent a match, but case and accents must agree
    // as the database compares them. Without a match cidadeCod stays unset, which later makes
    // GravaCodigoSimLicitacao store nothing.
    platform::Query c = db.query(QStringLiteral("SELECT * FROM CIDADE WHERE trim(CIDADEDESC)= :PARAM1"));
    c.bind(QStringLiteral("PARAM1"), e.cidade.trimmed()).exec();
    if (c.next()) {
        e.cidadeCod = int(c.integer(QStringLiteral("CIDADECOD")));
        e.codigoSim = c.text(QStringLiteral("CODSIM"));
        e.nomeCidade = c.text(QStringLiteral("CIDADEDESC"));
    }
    return e;
}

// Takes the combo box index: 0 and 2024 give "012024", -1 and 2024 give "002024". The year is not
// padded, so a year below 1000 gives fewer than six characters, which GeraSimLicitacao refuses by
// length.
QString CompetenciaSimLicitacao(int mes, int ano)
{
    return (mes < 0 ? QStringLiteral("00") : QStringLiteral("%1").arg(mes + 1, 2, 10, QLatin1Char('0'))) +
           QString::number(ano);
}

QString PastaSimLicitacao(const QString &codigo, int tipoEntidade, const QString &competencia)
{
    if (!tresDigitos(codigo))
        return {};
    // A throwaway context carries the three values, so the folder can be worked out before a run
    // while its layout stays defined in PastaTipoEntidadeSim.
    SimContexto ctx;
    ctx.CodigoMunicipio = codigo;
    ctx.TipoEntidadeSim = tipoEntidade;
    ctx.Competencia = competencia;
    return PastaTipoEntidadeSim(ctx);
}

bool GravaCodigoSimLicitacao(platform::Database &db, std::optional<int> cidadeCod, const QString &codigo)
{
    // The optional is tested before it is dereferenced below; a code that is not three digits
    // leaves the stored one untouched.
    if (!cidadeCod || !tresDigitos(codigo))
        return false;
    db.exec(QStringLiteral("UPDATE CIDADE SET CODSIM = :CODSIM WHERE CIDADECOD = :CIDADECOD"),
            {{QStringLiteral("CODSIM"), codigo}, {QStringLiteral("CIDADECOD"), *cidadeCod}});
    return true;
}

// A missing row means unlocked. FERSITUACAO is text read as a number, so a blank or non-numeric
// value counts as 0 and therefore as locked; the '2' written by GravaBloqueioSimLicitacao locks
// too.
bool CompetenciaBloqueadaSimLicitacao(platform::Database &db, const QString &competencia)
{
    platform::Query q =
        db.query(QStringLiteral("SELECT * FROM FERIADO where FERDATAFINAL = :PARAM1 AND FERTIPO = :PARAM2"));
    q.bind(QStringLiteral("PARAM1"), fimDoMes(competencia)).bind(QStringLiteral("PARAM2"), 99).exec();
    // The first row found decides, as the lock test reads one row.
    return q.next() && q.text(QStringLiteral("FERSITUACAO")).trimmed().toInt() != 1;
}

void GravaBloqueioSimLicitacao(platform::Database &db, const QString &competencia)
{
    // Delete and insert share one transaction, so a failed insert does not leave the exercise
    // without its earlier lock.
    platform::inTransaction(db, [&] {
        // The match is on the first day of the year, not on the month: locking 052024 removes the
        // row left by 042024 and leaves one ending on 2024-05-31. Rows of type 99 with another
        // FERORIGEM are kept.
        db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERTIPO = 99 AND FERORIGEM = '1' AND FERDATA = :DATA"),
                {{QStringLiteral("DATA"), inicioDoAno(competencia)}});
        db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO,FERDATA,FERDESCRICAO,FERTIPO,FERSITUACAO,FERORIGEM,"
                               "FERDATAFINAL,FERUNIDADEORC) VALUES (:FERCODIGO, :FERDATA, :FERDESCRICAO, 99, '2', '1', "
                               ":FERDATAFINAL, '')"),
                {{QStringLiteral("FERCODIGO"), ProximoValorGerador(db, QStringLiteral("GEN_FERIADO_ID"))},
                 {QStringLiteral("FERDATA"), inicioDoAno(competencia)},
                 {QStringLiteral("FERDESCRICAO"), QStringLiteral("Sim para esta data já Gerado")},
                 {QStringLiteral("FERDATAFINAL"), fimDoMes(competencia)}});
    });
}

void GravaArquivoSimLicitacao(SimContexto &ctx, platform::Database &db, const QString &codArq, const QString &arquivo,
                              const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                              const Currency &somatorio)
{
    // With no lines no file is written, yet the register row below is still inserted. The file
    // comes first, so if writing throws, no row announces a file that was not saved.
    if (linhas > 0)
        platform::writeAnsiFile(ctx.PastaSaida + u'/' + arquivo, ctx.LinhasArquivoSim);
    RegistraArquivoSimLicitacao(ctx, db, codArq, arquivo, nome, bloco, ordem, linhas, somatorio);
}

void RegistraArquivoSimLicitacao(SimContexto &ctx, platform::Database &db, const QString &codArq,
                                 const QString &arquivo, const QString &nome, const QString &bloco,
                                 const QString &ordem, int linhas, const Currency &somatorio)
{
    // Only a to z are shifted, by their distance of 32 to the capitals, so "Comissão" becomes
    // "COMISSãO". QString::toUpper would change the accented letters as well.
    QString maiusculo = nome;
    for (QChar &c : maiusculo)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    // A count of 12 is stored as "000012", and a count of 0 as an empty text rather than "000000".
    db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS,ARQUIVO,NOME,SOMATORIO,MESANO,BLOCO,ORDEM,CODARQ) "
                           "VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO, :BLOCO, :ORDEM, :CODARQ)"),
            {{QStringLiteral("LINHAS"), linhas > 0 ? CompletaComZeros(QStringLiteral("000000"), QString::number(linhas))
                                                   : QString()},
             {QStringLiteral("ARQUIVO"), arquivo},
             {QStringLiteral("NOME"), maiusculo},
             {QStringLiteral("SOMATORIO"), SomatorioSim(somatorio)},
             {QStringLiteral("MESANO"), ctx.Competencia},
             {QStringLiteral("BLOCO"), bloco},
             {QStringLiteral("ORDEM"), ordem},
             {QStringLiteral("CODARQ"), codArq}});
}

// Files go first and outside the transaction, since a deleted file cannot be rolled back; if the
// database part fails, the rows return but the files do not. SIM_ERROS is not touched, which lets
// the error report be shown after a clearing.
void LimpaCompetenciaLicitacao(SimContexto &ctx, platform::Database &db, const LigacoesSimLicitacao &ligacoes)
{
    const QString competencia = ctx.Competencia;
    const QString mascara = QStringLiteral("??") + competencia.mid(2, 4) + competencia.left(2) + QStringLiteral(".LCO");
    const QDir pasta(ctx.PastaSaida);
    for (const QString &arquivo : pasta.entryList({mascara}, QDir::Files | QDir::CaseSensitive, QDir::Name)) {
        if (!QFile::remove(pasta.filePath(arquivo)))
            MostraAviso(QStringLiteral("Não consegui excluir ") + competencia + QStringLiteral(".LCO") + arquivo);
    }
    struct Tabela {
        const char *sql;
        const char *rotulo;
    };
    // The tables are emptied in the exact reverse of the order in which OrdemSimLicitacao runs
    // their writers. Each statement turns the stored MMYYYY into YYYYMM, so that >= also takes the
    // later competences.
    static const Tabela tabelas[] = {
        {"DELETE FROM  Sim_DL507 WHERE SUBSTRING(DL_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(DL_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo  Sim_DL507"},
        {"DELETE FROM  Sim_TL506 WHERE SUBSTRING(TL_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(TL_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo TL506"},
        {"DELETE FROM  Sim_LT505 WHERE SUBSTRING(LT_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(LT_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo LT505"},
        {"DELETE FROM  Sim_PE502 WHERE SUBSTRING(PE_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(PE_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo  Sim_PE502"},
        {"DELETE FROM  Sim_LI501 WHERE SUBSTRING(LI_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(LI_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo  Sim_LI501"},
        {"DELETE FROM  Sim_MC504 WHERE SUBSTRING(MC_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(MC_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo  Sim_MC504"},
        {"DELETE FROM  Sim_CL503 WHERE SUBSTRING(CL_COMPETENCIA FROM 3 FOR 4) || "
         "SUBSTRING(CL_COMPETENCIA FROM 1 FOR 2) >= :PARAM1",
         "Apagado Histórico do Arquivo Sim_CL503"},
    };
    platform::inTransaction(db, [&] {
        // ctx.eventos() is called after every delete but the first, six times for the seven
        // tables, and always inside the open transaction.
        bool primeira = true;
        for (const Tabela &t : tabelas) {
            db.exec(QString::fromUtf8(t.sql), {{QStringLiteral("PARAM1"), anoMes(competencia)}});
            if (ligacoes.mostraRotulo)
                ligacoes.mostraRotulo(QString::fromUtf8(t.rotulo));
            if (!primeira)
                ctx.eventos();
            primeira = false;
        }
    });
}

// These names must match the buttons registered in EscritoresSimLicitacao. There are ten, and the
// progress computation in GeraSimLicitacao divides by that number, so a step added here needs a
// change there too.
std::vector<PassoOrdemSim> OrdemSimLicitacao()
{
    std::vector<PassoOrdemSim> ordem;
    for (const char *botao : {"CL-503", "MC-504", "LI-501", "PE-502", "LT-505", "TL-506", "DL-507", "CO-511", "CT-512",
                              "Checa"})
        ordem.push_back(escritor(QString::fromLatin1(botao)));
    return ordem;
}

RegistroEscritoresSim &EscritoresSimLicitacao()
{
    // Built once, on the first call, and shared afterwards. It is returned by non-const reference,
    // so a writer a caller replaces stays replaced for the rest of the process; a run that needs
    // other writers can pass its own registry in LigacoesSimLicitacao.
    static RegistroEscritoresSim registro = [] {
        RegistroEscritoresSim r;
        r.registra(QStringLiteral("CL-503"), [](SimContexto &ctx, platform::Database &db) {
            ExecutaLicitacaoSim(DescricaoComissoesCL503(EraLicitacaoSim::Gerador), ctx, db);
        }, JanelasSimTodas);
        r.registra(QStringLiteral("MC-504"), [](SimContexto &ctx, platform::Database &db) {
            ExecutaLicitacaoSim(DescricaoMembrosMC504(EraLicitacaoSim::Gerador), ctx, db);
        }, JanelasSimTodas);
        // The helper captures r by reference, which is valid because it is used only while the
        // registry is being built. The stored writer captures the function pointer by value and
        // builds a fresh description at each run.
        const auto tipo = [&r](const char *botao, DescricaoRegistroSim (*descricao)()) {
            r.registra(QString::fromLatin1(botao), [descricao](SimContexto &ctx, platform::Database &db) {
                ExecutaRegistroSim(descricao(), ctx, db);
            }, JanelasSimTodas);
        };
        tipo("LI-501", GeradorLicitacoesLI501);
        tipo("PE-502", GeradorPublicacoesPE502);
        tipo("LT-505", GeradorLicitantesLT505);
        tipo("TL-506", GeradorItensTL506);
        tipo("DL-507", GeradorDotacoesDL507);
        // The contract kinds write their files at once.
        const auto contrato = [&r](const char *botao, DescricaoRegistroSim (*descricao)(), const char *letras) {
            // The letters are kept as a bare pointer, so they must be string literals, which live
            // as long as the program; a temporary buffer would dangle by the time the writer runs.
            r.registra(QString::fromLatin1(botao), [descricao, letras](SimContexto &ctx, platform::Database &db) {
                DescricaoRegistroSim d = descricao();
                // The name depends on the competence, so it is set on the description at run time
                // and not at registration. For 032024 it is "CO202403.LCO", a name the mask of
                // LimpaCompetenciaLicitacao finds again.
                d.nomeArquivo = QString::fromLatin1(letras) + ctx.anoCompetencia() + ctx.mesCompetencia() +
                                QStringLiteral(".LCO");
                ExecutaRegistroSim(d, ctx, db);
            }, JanelasSimTodas);
        };
        contrato("CO-511", GeradorContratosCO511, "CO");
        contrato("CT-512", GeradorContratadosCT513, "CT");
        r.registra(QStringLiteral("Checa"), ChecaSimLicitacao, JanelasSimTodas);
        r.registra(FinalSimLicitacao, FinalSimLicitacaoClick, JanelasSimTodas);
        return r;
    }();
    return registro;
}

// A gate that fails ends the run with a message or an exception before any writer starts. After
// the writers there are three outcomes: no findings, findings without an error, and at least one
// error.
void GeraSimLicitacao(SimContexto &ctx, platform::Database &db, const LigacoesSimLicitacao &ligacoes)
{
    const RegistroEscritoresSim &escritores = ligacoes.escritores ? *ligacoes.escritores : EscritoresSimLicitacao();
    const QString competencia = ctx.Competencia;
    if (ContabilidadeNoBancoSimLicitacao(db)) {
        MostraAviso(AvisoEmpenhoSimLicitacao);
        return;
    }
    // The length is tested here because everything below cuts the competence by position. "00" is
    // what CompetenciaSimLicitacao gives when no month is chosen.
    if (competencia.size() != 6 || competencia.left(2) == QLatin1String("00")) {
        MostraAviso(QStringLiteral("Escolha o Mês de Geração"));
        return;
    }
    // The outcome is judged from the whole of SIM_ERROS without a filter, so findings of an
    // earlier run must go first. This happens before the remaining gates: a run refused below has
    // already dropped the old findings.
    db.exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    if (ctx.mostraTitulo)
        ctx.mostraTitulo(QStringLiteral("Gerando Arquivos do SIM para competência ") + competencia.left(2) + u'/' +
                         competencia.mid(2, 4));
    if (ctx.CodigoMunicipio.size() != 3) {
        MostraAviso(QStringLiteral("Código do Município Inválido"));
        if (ligacoes.focoCodigo)
            ligacoes.focoCodigo();
        return;
    }
    if (!QDir().mkpath(ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(ctx.PastaSaida));
    ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/57"));
    // Regenerating also deletes later competences, so a run is refused while SIM_LI501 holds one.
    // With 032024 requested, a row of 042024 stops the run and one of 122023 does not.
    if (db.exists(QStringLiteral("SELECT * FROM SIM_LI501 WHERE SUBSTRING(LI_COMPETENCIA FROM 3 FOR 4) || "
                                 "SUBSTRING(LI_COMPETENCIA FROM 1 FOR 2) > :PARAM1"),
                  {{QStringLiteral("PARAM1"), anoMes(competencia)}})) {
        MostraAviso(QStringLiteral(" Gerado SIM de Competencias Posteriores! "));
        return;
    }
    if (db.exists(QStringLiteral("SELECT * FROM SIM_LI501 WHERE LI_COMPETENCIA = :PARAM1"),
                  {{QStringLiteral("PARAM1"), competencia}})) {
        // The lock is tested before the question, so a locked competence is refused outright and
        // the user is not offered a regeneration.
        if (CompetenciaBloqueadaSimLicitacao(db, competencia)) {
            MostraAviso(QStringLiteral("Sim Já Gerado para esta Competência e o Sistema encontra-se bloqueado para nova "
                                       "geração"));
            return;
        }
        if (!platform::prompt().question(Confirmacao, QStringLiteral("Já Gerado O SIM desta competência. Gerar novamente??"),
                                         true, platform::PromptIcon::Question))
            return;
        // The old rows and files must be gone before the writers run, or the new ones would be
        // added to them.
        LimpaCompetenciaLicitacao(ctx, db, ligacoes);
    }

    // Each step is worth 10 points of the bar. The closing file step calls this an eleventh time,
    // and the cap keeps that from giving 110.
    const auto passo = [&ctx] {
        ++ctx.PassoSim;
        if (ctx.mostraProgressoGeral)
            ctx.mostraProgressoGeral(std::min(100, ctx.PassoSim * 100 / 10));
    };
    if (ctx.mostraProgressoGeral)
        ctx.mostraProgressoGeral(0);
    for (const PassoOrdemSim &p : OrdemSimLicitacao()) {
        // Each step is handed over as an order of its own, so that the overall bar can advance
        // between two writers.
        ExecutaOrdemSim(ctx, db, {p}, escritores, JanelaSimAntiga);
        passo();
    }

    // The message follows the clearing, so it is not shown if the clearing throws.
    const auto limpa = [&] {
        LimpaCompetenciaLicitacao(ctx, db, ligacoes);
        MostraAviso(removido(competencia));
        if (ligacoes.zeraBarras)
            ligacoes.zeraBarras(0, 0);
    };
    // Two questions to the same table: whether there is any finding, and whether one of them is
    // marked "Erro". Findings without that mark count as warnings.
    const bool algum = db.exists(QStringLiteral("SELECT FIRST 1 * FROM SIM_ERROS"));
    const bool erro = db.exists(QStringLiteral("SELECT * FROM SIM_ERROS where OCORRENCIA3 = :PARAM1"),
                                {{QStringLiteral("PARAM1"), QStringLiteral("Erro")}});
    if (!algum) {
        // Both answers must be yes to lock. A no to the first skips the second, and either no
        // clears what was just generated.
        if (pergunta(Confirmacao, QStringLiteral("Arquivos Gerados com Sucesso. Deseja Gerar Arquivos e Bloquear novos "
                                                 "Lançamentos para esta Competência ?")) &&
            pergunta(Confirmacao, SimPerguntaBloqueio(competencia))) {
            GravaBloqueioSimLicitacao(db, competencia);
            if (ligacoes.abrePasta)
                ligacoes.abrePasta(ctx.PastaSaida);
        } else {
            limpa();
        }
    } else if (!erro) {
        // With warnings the two answers differ in effect: a no here neither locks nor clears, and
        // only a no to the lock question below removes the generated data.
        if (pergunta(Confirmacao, QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Ofício e "
                                                 "Bloquear novos Lançamentos para esta Competência ?"))) {
            if (pergunta(Confirmacao, SimPerguntaBloqueio(competencia))) {
                GravaBloqueioSimLicitacao(db, competencia);
                // The hook is tested after the question, so the question appears even when no
                // report is attached.
                if (pergunta(QStringLiteral("Avisos"), QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") +
                                                           ctx.PastaSaida +
                                                           QStringLiteral(" Mas foram gerados avisos. Deseja visualizar "
                                                                          "relatório? ")) &&
                    ligacoes.relatorioErros)
                    ligacoes.relatorioErros();
                if (ligacoes.abrePasta)
                    ligacoes.abrePasta(ctx.PastaSaida);
            } else {
                limpa();
            }
        }
    } else {
        // Errors leave no choice: the competence is cleared without asking. The report still has
        // its content, because the clearing leaves SIM_ERROS alone.
        LimpaCompetenciaLicitacao(ctx, db, ligacoes);
        if (ligacoes.relatorioErros)
            ligacoes.relatorioErros();
        MostraAviso(removido(competencia));
        if (ligacoes.zeraBarras)
            ligacoes.zeraBarras(0, 0);
    }

    // Runs after all three outcomes, including those that cleared the competence; only the early
    // returns and exceptions above skip it.
    ExecutaOrdemSim(ctx, db, {escritor(FinalSimLicitacao)}, escritores, JanelaSimAntiga);
    passo();
}
