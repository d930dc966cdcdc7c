/*
 * Assembles the rules of the "Gera PCASP" run into one profile, built on first use and handed to
 * the shared generator. Checks, balancing rule, budget law and header start from their 2015
 * counterparts and are altered on copies; the other steps are set here. The steps share state
 * through the context: clearing reads the unit, the start date and the run's options, the
 * numbering step sets ContadorSequencial, and the line writer reads it. The numbering therefore
 * has to be settled before the header is inserted.
 */
#include "GeraPlanoSetorPublicoEcontas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2015Econtas.h"
#include "econtas/ModeloEcontas.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <map>

namespace {

using platform::Database;

// Accepts the same three codes that are keys of the map in ContinuaNumeracaoGeraPcasp; a code
// accepted here but absent there would make at() throw.
bool quadrimestre(const QString &p)
{
    return p == QLatin1String("401") || p == QLatin1String("402") || p == QLatin1String("403");
}

void balancoAnual(ContextoEcontas &ctx, Database &db)
{
    // Has no unit filter, so the 999 rows of all units go. It comes first so that nothing written
    // by the next call is lost.
    db.exec(QStringLiteral("DELETE FROM reg100 where REG000 = :PARAM1"), {{QStringLiteral("PARAM1"), QStringLiteral("999")}});
    ConcluiBalancoAnualEcontas(ctx, db, QStringLiteral("NBBalanco"));
}

// Clearing and header both take the type from here, so the REG000 row deleted is of the type about
// to be written. A rectifying run of 401 clears 998 and leaves the 401 header row in place.
QString tipoDeclaracao(const ContextoEcontas &ctx)
{
    return ctx.controles.retificadora ? QStringLiteral("998") : ctx.codigoQuadrimestre();
}

// The period's entries in file order: by entry, debit first, then as staged;
// rows without an entry (the balancing one) first, as the database orders
// nulls.
GravacaoEcontas gravacao()
{
    RegistroGravacaoEcontas lancamentos;
    // Reads by the period code even in a rectifying run, since 998 marks the header and not the
    // entries.
    lancamentos.consulta = [](const ContextoEcontas &ctx) {
        return ConsultaLancamentosEcontas(ctx, ctx.codigoQuadrimestre(),
                                          QStringLiteral("LANCAMENTO, OPERACAO_CONTABIL DESC, SEQUENCIAL"));
    };
    // The third argument is ignored: the number comes from the context's counter, which carries on
    // from the preceding period.
    lancamentos.linha = [](const RegistroEcontas &r, const ContextoEcontas &ctx, int) {
        return ComporLinha(PerfilLinhaLancamentoPcasp(), r, {ctx.ContadorSequencial, 0, ctx.controles.exercicio});
    };
    GravacaoEcontas g{{lancamentos}};
    g.reiniciaSequencia = false;
    // Goes with encerraCompetencia = false in the profile: a run that does not close the period
    // cannot demand a closed one.
    g.exigeCompetenciaEncerrada = false;
    return g;
}

}

const std::vector<VerificacaoEcontas> &VerificacoesGeraPcasp()
{
    static const std::vector<VerificacaoEcontas> v = [] {
        // Every liquidation up to the period's end, whatever its commitment;
        // then the 2015 layout's two classification checks.
        std::vector<VerificacaoEcontas> v = {VerificacaoLiquidacoesAntigasEcontas()};
        const std::vector<VerificacaoEcontas> &orcamento = VerificacoesOrcamentoGera2015();
        // Appends copies, so the 2015 list itself stays as it was.
        v.insert(v.end(), orcamento.begin(), orcamento.end());
        return v;
    }();
    return v;
}

const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGeraPcasp()
{
    // The first two buttons are tied to 401, so 401 gives 16 buttons and 402 or 403 gives 14. No
    // condition looks at the exercise.
    static const std::vector<PassoOrdemEcontas> ordem = [] {
        const auto em401 = [](int, const QString &p) { return p == QLatin1String("401"); };
        std::vector<PassoOrdemEcontas> o = {{em401, QStringLiteral("NBOdesp")}, {em401, QStringLiteral("nboREC")}};
        for (const char *botao : {"NBSaldo", "nbac", "NBrec", "NBaREC", "NBREX", "NBEmp", "NBCEMP", "NBLiq", "NBaLIQ",
                                  "nbpag", "NBaPG", "NBpEX", "nbrp", "nbtb"})
            o.push_back({[](int, const QString &) { return true; }, QString::fromLatin1(botao)});
        return o;
    }();
    return ordem;
}

QStringList BotoesGeraPcasp(const QString &periodo)
{
    // Zero will do as the exercise because no condition in the table reads it; one that did would
    // need the real value here.
    return BotoesGeradorEcontas(PerfilGeraPcaspEcontas(), 0, periodo);
}

void LimpaPeriodoGeraPcasp(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    // A locked quadrimester refuses before anything is cleared.
    if (periodo.startsWith(QLatin1Char('4')))
        TestaBloqueioGera2015(ctx, db, periodo);
    const platform::Params p{{QStringLiteral("PARAM1"), periodo}};
    db.exec(QStringLiteral("DELETE FROM reg999 where REG000 = :PARAM1"), p);
    // Takes later codes too: clearing 401 also removes the unit's 402 and 403 rows, whose
    // numbering continues from it. By code 901 passes as well, so for this unit it is an earlier
    // DTINI that keeps the 901 rows from which 401 continues. Rows without a unit go whichever
    // unit is running.
    db.exec(QStringLiteral("DELETE FROM reg100 where REG000 >= :PARAM1 AND (UG=:PARAM2 or UG is null) and DTINI >= :DTI"),
            {{QStringLiteral("PARAM1"), periodo}, {QStringLiteral("PARAM2"), ctx.CodigoUG},
             {QStringLiteral("DTI"), ctx.DataInicial}});
    // The unit's sources of the period: the annual balance writes every unit's.
    if (ctx.controles.consolidada)
        db.exec(QStringLiteral("DELETE FROM reg020 where REG000 = :PARAM1"), p);
    else
        db.exec(QStringLiteral("DELETE FROM reg020 where REG000 = :PARAM1") + FiltroFontesDaUnidadeEcontas(),
                {{QStringLiteral("PARAM1"), periodo}, {QStringLiteral("UG"), ctx.CodigoUG}});
    db.exec(QStringLiteral("DELETE FROM reg010 where REG000 = :PARAM1"), p);
    db.exec(QStringLiteral("DELETE FROM REG000 where TIPO_DECLARACAO = :PARAM1"),
            {{QStringLiteral("PARAM1"), tipoDeclaracao(ctx)}});
}

// Continues SEQ_CONTABIL from the preceding quadrimester: if the last 401 row holds 1520, a 402
// run starts at 1521. Codes other than the three quadrimesters start at 1, and so does a 401 with
// no 901 rows, without a question. For 402 and 403 a missing predecessor must be confirmed; a
// refusal aborts, an acceptance starts at 1.
void ContinuaNumeracaoGeraPcasp(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    int numero = 0;
    if (quadrimestre(periodo)) {
        static const std::map<QString, QString> anteriores{{QStringLiteral("401"), QStringLiteral("901")},
                                                           {QStringLiteral("402"), QStringLiteral("401")},
                                                           {QStringLiteral("403"), QStringLiteral("402")}};
        // With the descending order added below, this picks the row with the highest SEQUENCIAL,
        // not the highest SEQ_CONTABIL. A consolidated run looks across all units.
        QString sql = QStringLiteral("SELECT FIRST 1 SEQ_CONTABIL FROM REG100 where REG000 = :PARAM1");
        platform::Params p{{QStringLiteral("PARAM1"), anteriores.at(periodo)}};
        if (!ctx.controles.consolidada) {
            sql += QStringLiteral(" and UG = :PARAM2");
            p.push_back({QStringLiteral("PARAM2"), ctx.CodigoUG});
        }
        platform::Query q = db.query(sql + QStringLiteral(" order by SEQUENCIAL desc"));
        q.bind(p).exec();
        if (q.next()) {
            // Blank or non-numeric text converts to 0, which makes the numbering start at 1.
            numero = q.text(QStringLiteral("SEQ_CONTABIL")).trimmed().toInt();
        } else if (periodo != QLatin1String("401")) {
            const QString anterior = periodo == QLatin1String("402") ? QStringLiteral("Primeiro") : QStringLiteral("Segundo");
            if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                             QStringLiteral("Não gerado %1 Quadrimestre para esta Unidade Gestora, "
                                                            "Continua Geração ?")
                                                 .arg(anterior),
                                             false, platform::PromptIcon::Question))
                platform::silentAbort();
        }
    }
    // The header takes the next number.
    ctx.ContadorSequencial = numero + 1;
}

const RegraEquilibrioEcontas &EquilibrioGeraPcasp()
{
    // Event and history come from the 2015 rule, while the two accounts are this layout's own.
    // Being local, the rule is copied at the first call and not at program start.
    static const RegraEquilibrioEcontas r{Equilibrio2015Econtas.evento, Equilibrio2015Econtas.historico,
                                          QStringLiteral("21311010100"), QStringLiteral("11111020000"), true,
                                          NumeracaoEcontas::AvancoPrimeiro};
    return r;
}

const PerfilLeiOrcamentariaAntiga &PerfilLeiOrcamentariaPcasp()
{
    static const PerfilLeiOrcamentariaAntiga p = [] {
        PerfilLeiOrcamentariaAntiga l = PerfilLeiOrcamentaria2015();
        l.cabecalho = CabecalhoAntigoEcontas;
        // Stores an address, so the line profile must live as long as this one.
        l.linha000 = &PerfilLinha000Antigo();
        l.responsaveis = VarianteResponsaveisEcontas::LeiOrcamentariaPcasp;
        l.layout = LayoutLeiOrcamentaria::Pcasp;
        return l;
    }();
    return p;
}

const QStringList &CorrecoesFinaisGeraPcasp()
{
    // None of these statements filters by period or unit, so they act on the whole of REG100 at
    // each run. The third turns nulls into empty text, as found in rows older than the added
    // CLASS_REC_DESP column.
    static const QStringList c = {
        QStringLiteral("UPDATE REG100 SET BANCO = '000' WHERE BANCO = '999'"),
        QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = '0000000000' "
                       "WHERE COD_CONTA = '11111010000'"),
        QStringLiteral("UPDATE REG100 SET CLASS_REC_DESP = '' WHERE CLASS_REC_DESP IS NULL"),
        QStringLiteral("DELETE FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa' AND VELOTESTE = 0"),
    };
    return c;
}

const PerfilLinha &PerfilLinhaLancamentoPcasp()
{
    return PerfilLinha100Antigo(FechamentoLinha100Antigo::Classe132, NumeroLinhaEcontas::Corrido,
                                NumeroLinhaEcontas::Armazenado);
}

const PerfilGeradorEcontas &PerfilGeraPcaspEcontas()
{
    // Nothing called while this is being built may ask for the profile again, as BotoesGeraPcasp
    // does: re-entering the initialisation of a local static is undefined behaviour.
    static const PerfilGeradorEcontas perfil = [] {
        const PerfilGeradorEcontas &p2015 = PerfilGera2015Econtas();
        PerfilGeradorEcontas p;
        p.nome = QStringLiteral("Gera PCASP");
        p.conferenciasIniciais = false;
        p.encerraCompetencia = false;
        p.verificacoesRegistro = VerificacoesGeraPcasp();
        // CLASS_REC_DESP has to exist before the corrections run, because one of them updates it.
        for (const char *sql : {"ALTER TABLE REG100 ADD CLASS_REC_DESP CHAR(10)", "ALTER TABLE REG999 ADD BRANCO2 CHAR(174)"})
            p.alteracoes.push_back({{QString::fromLatin1(sql)}, {}, {}, 0});
        p.limpezaPeriodo = LimpaPeriodoGeraPcasp;
        p.balancoAnual = balancoAnual;
        p.leiOrcamentaria = [](ContextoEcontas &ctx, Database &db) {
            LeiOrcamentariaAntigaEcontas(ctx, db, PerfilLeiOrcamentariaPcasp());
        };
        p.antesDoCabecalho = ContinuaNumeracaoGeraPcasp;
        // The 2015 header with a blank USO_ORGAO.
        p.cabecalho = p2015.cabecalho;
        // Replaced on the copy, so the 2015 run keeps its own type and insertion.
        p.cabecalho.tipoDeclaracao = tipoDeclaracao;
        p.cabecalho.insercao = [](ContextoEcontas &ctx, Database &db, const QString &tipo, const QString &versao) {
            InsereCabecalhoEcontas(ctx, db, tipo, versao, CabecalhoAntigoEcontas);
        };
        p.responsaveis = VarianteResponsaveisEcontas::QuadrimestrePcasp;
        p.aposResponsaveis = [](ContextoEcontas &ctx, Database &db) {
            const QString periodo = ctx.codigoQuadrimestre();
            LinhasResponsaveisEcontas(ctx, db, periodo);
            FontesRecursoEcontas(ctx, db, periodo, FontesRecursoDe::Unidade, true, true);
        };
        p.construtores = OrdemConstrutoresGeraPcasp();
        p.paraComErrosDosConstrutores = false;
        p.debitosCreditos = [](ContextoEcontas &ctx, Database &db, const QString &) {
            EquilibraPelaRegraEcontas(ctx, db, EquilibrioGeraPcasp());
        };
        // This profile assigns no balance routines of its own, so the final corrections can take
        // the place before them.
        p.correcoesAntesSaldos = CorrecoesFinaisGeraPcasp();
        p.gravacao = gravacao();
        return p;
    }();
    return perfil;
}

void RegistraGeraPcaspEcontas()
{
    // Registering builds the whole profile at once; the object then lasts until the program ends.
    RegistraGeradorEcontas(PerfilGeraPcaspEcontas());
}
