// The generated month holds what the e-Contas run reads: "Gera 2018" of a
// generated March 2021, consolidated, goes through its checks, responsible
// persons and the two annulment builders to the file without a finding.
#include "demo/GeradorMesSim.h"
#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/LancamentosEcontas.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Installs itself as the program's prompt service on construction and clears the service on
// destruction instead of restoring an earlier one, so two of these must not overlap. Its lifetime
// has to cover the whole run whose prompts it answers.
class Respostas : public platform::PromptService {
public:
    Respostas() { platform::setPromptService(this); }
    ~Respostas() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &text, platform::PromptIcon) override { textos << text; }
    // Answers true whatever default the caller proposes. Questions go to the same list as
    // messages, so textos keeps the order in which the run showed them.
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        textos << text;
        return true;
    }
    QStringList textos;
};

// Lists findings of every severity, warnings included, for the failure messages below. The limit
// is tested after q.next(), so at most 30 lines are returned and a longer list is cut without
// notice.
QString achados(platform::Database &db)
{
    auto q = db.query(QStringLiteral("SELECT TABELA, CAMPO, ERRO, OCORRENCIA1 FROM SIM_ERROS"));
    q.exec();
    QStringList r;
    while (q.next() && r.size() < 30)
        r << QStringLiteral("%1 | %2 | %3 | %4")
                 .arg(q.text(QStringLiteral("TABELA")), q.text(QStringLiteral("CAMPO")), q.text(QStringLiteral("ERRO")),
                      q.text(QStringLiteral("OCORRENCIA1")));
    return r.join(u'\n');
}

} // namespace

TEST(GeradorEcontas, Gera2018DoMesGeradoChegaAoArquivoSemAchados)
{
    TempRoot raiz;
    TempDatabase t(schema::Content::WithDemoData);
    platform::Database &db = t.db();
    GeradorMesSim g;
    // The year and month set here have to match the period given to ctx further down and the date
    // ranges in the queries, all fixed on March 2021.
    g.documentos = 120;
    g.exercicio = 2021;
    g.mes = 3;
    GeraMesSim(db, g);

    // Both registrations come before the loop, which adds an empty routine only for names still
    // absent from RotinasEcontas(); a real builder is therefore kept.
    RegistraConstrutoresEcontas();
    RegistraGera2018Econtas();
    // The routines not built yet do nothing.
    for (const QString &b : BotoesGera2018(2021, QStringLiteral("103")) + QStringList{QStringLiteral("AtzRef090")})
        if (!RotinasEcontas().count(b))
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});

    // The folder is deleted with this object, so it has to live until the file check at the end of
    // the test.
    QTemporaryDir saida;
    ContextoEcontas ctx;
    ctx.controles.exercicio = 2021;
    ctx.controles.periodoMensal = QStringLiteral("103 - Março");
    // Counts from zero: 2 is March, while g.mes above is 3.
    ctx.controles.indiceMensal = 2;
    ctx.controles.dataInicio = QStringLiteral("01/03/2021");
    ctx.controles.dataFim = QStringLiteral("31/03/2021");
    ctx.controles.dataGeracao = QStringLiteral("05/04/2021");
    ctx.controles.codigoMunicipio = QStringLiteral("150140");
    ctx.controles.nomeMunicipio = QStringLiteral("MUNICIPIO");
    ctx.controles.consolidada = true;
    ctx.controles.pasta = saida.path();
    ctx.CodigoUG = 1;
    ctx.DataInicial = QDate(2021, 3, 1);
    ctx.DataFinal = QDate(2021, 3, 31);
    Respostas respostas;
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera 2018"), ctx, db); });

    // A non-fatal check: after a failed run the counts below are still evaluated and reported.
    EXPECT_TRUE(terminou) << respostas.textos.join(u'\n').toStdString() << achados(db).toStdString();
    // No finding but the warnings of reallocation decrees, which are not sent.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 <> 'Aviso'")).toInt(), 0)
        << achados(db).toStdString();
    // Each annulment of the month: its event's two entries and its lot.
    const int anulacoes =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM EMPENHOANULACAO WHERE EMADATA BETWEEN '2021-03-01' AND '2021-03-31'"))
            .toInt()
        + db.scalar(QStringLiteral(
                        "SELECT COUNT(*) FROM LIQUIDACAOANULACAO WHERE LQADATA BETWEEN '2021-03-01' AND '2021-03-31'"))
              .toInt();
    // Without this, a month with no annulments would pass the next check as 0 = 3 * 0.
    EXPECT_GT(anulacoes, 0);
    // Both kinds are counted together: 6 commitment and 6 liquidation annulments, for example,
    // require 3 * 12 = 36 rows.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '103' AND (REG090 STARTING WITH '9ANE' "
                                       "OR REG090 STARTING WITH 'ALQ')"))
                  .toInt(),
              3 * anulacoes);
    // The month's commitments staged too.
    EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '103' AND REG090 LIKE '8EP%'")).toInt(), 0);
    // The month's bank transfers, each within a unit: two entries and its lot.
    const int transferencias = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MOV_BANCO WHERE (MBATRANSFERENCIA = '1' OR "
                                                        "MBATIPOMOVIMENTO = 'T') AND MBADATALANCA BETWEEN '2021-03-01' "
                                                        "AND '2021-03-31'"))
                                   .toInt();
    // A movement carrying both transfer marks is counted once by the OR above, so 2 transfers
    // require 6 rows.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '103' AND REG090 STARTING WITH 'TCB'"))
                  .toInt(),
              3 * transferencias);
    EXPECT_TRUE(QFile::exists(ArquivoPeriodoEcontas(ctx))) << ArquivoPeriodoEcontas(ctx).toStdString();
}
