/*
 * Checks the printing of revenue receipt vouchers and annulment notes from the staged SIM tables.
 * The fixture fills a temporary database for May 2021, loads the context from it and installs a
 * preview hook that collects the text lines of the reports shown. The tests then call the print
 * function with one kind of print and search the collected text, or build the report directly to
 * inspect its variables and pictures. The hook belongs to the report module and outlives a test,
 * so the fixture has to take it away again.
 */
#include "platform/Report.h"
#include "sim/tools/AjustaHistoricoSim.h"
#include "TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace report = platform::report;

namespace {

// May 2021: the entity, the treasurer, a revenue and its "W" receipts and annulment.
class AjusteHistorico : public ::testing::Test {
protected:
    AjusteHistorico()
    {
        exec("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO) VALUES (1, 'Prefeitura de Aurora', "
             "'Aurora', 2021)");
        exec("INSERT INTO SIM_RE201 (RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, "
             "RE_DESCRICAO) VALUES ('11120200', '000', '1', '001', 'IPTU')");
        // The numbers run against the dates: receipt 2 is of 3 May, receipt 1 of 7 May. This lets
        // a test tell date order from number order.
        receita("1", 20210507, "210.00", "W", "Maria Souza", "IPTU 2021");
        receita("2", 20210503, "-35.50", "W", "Jose", "Taxa");
        receita("3", 20210504, "99", "M", "Outro", "Mensal");
        exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_VALOR_ANULADO, AT_CODIGO_RUBRICA, "
             "AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, AT_DATA_ANULACAO_TALAO, AT_HISTORICO, TPENVIO) "
             "VALUES ('052021', '1', 10, '11120200', '000', '1', '001', 20210510, 'Cobrança indevida', 'W')");
        // The context is read from the database, so the inserts come first. mes counts from 0, so
        // 4 selects competence 052021.
        ctx = CarregaContextoAjusteSim(db());
        ctx.mes = 4;
        report::setPreview([this](const report::PreparedReport &r) { vistos.push_back(r.lines()); });
    }
    // The hook captures this. Left installed, a later report would write into a vistos that no
    // longer exists.
    ~AjusteHistorico() override { report::setPreview({}); }
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    // Dates are integers in yyyymmdd form, the form DataTalaoSim takes.
    void receita(const char *numero, int data, const char *valor, const char *envio, const char *nome, const char *historico)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_VALOR, "
                                 "TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, "
                                 "TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_NOME_CREDOR, TR_HISTORICO, TPENVIO) VALUES "
                                 "('052021', :N, :D, :V, '02', '01', '11120200', '000', '1', '001', :NOME, :H, :E)"),
                  {{QStringLiteral("N"), QString::fromLatin1(numero)},
                   {QStringLiteral("D"), data},
                   {QStringLiteral("V"), QString::fromLatin1(valor)},
                   {QStringLiteral("NOME"), QString::fromUtf8(nome)},
                   {QStringLiteral("H"), QString::fromUtf8(historico)},
                   {QStringLiteral("E"), QString::fromLatin1(envio)}});
    }
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    ContextoAjusteSim ctx;
    std::vector<QStringList> vistos;
};

} // namespace

TEST(AjusteHistoricoRegras, CompetenceAndDateLine)
{
    EXPECT_EQ(CompetenciaAjusteSim(2, 2021), QStringLiteral("032021"));
    EXPECT_EQ(CompetenciaAjusteSim(11, 2020), QStringLiteral("122020"));
    // -1 is the value for no month chosen; it gives month 00 here, and ImprimeAjusteSim stops on
    // it with a message.
    EXPECT_EQ(CompetenciaAjusteSim(-1, 2021), QStringLiteral("002021"));
    EXPECT_EQ(DataTalaoSim(20210507), QStringLiteral("07/05/2021"));
    EXPECT_EQ(LinhaLocalDataSim(QStringLiteral("Aurora"), QStringLiteral("15/03/2021")),
              QStringLiteral("Aurora, em março 15, 2021"));
}

TEST_F(AjusteHistorico, OneVoucherPerReceiptOfTheMonthlyGeneration)
{
    ImprimeAjusteSim(db(), ctx, ImpressaoAjusteSim::Taloes);
    // Both vouchers come in one report, so the hook fires once.
    ASSERT_EQ(vistos.size(), 1u);
    const QString texto = vistos[0].join(u'\n');
    // In date order: the negative receipt first, its absolute value in words; the "M" receipt not printed.
    EXPECT_EQ(vistos[0].count(QStringLiteral("GOVERNO MUNICIPAL")), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("(Trinta e Cinco Reais e Cinqüenta Centavos)"))) << texto.toStdString();
    EXPECT_LT(texto.indexOf(QStringLiteral("TALÃO Nº: 2")), texto.indexOf(QStringLiteral("TALÃO Nº: 1")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Outro")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Prefeitura de Aurora")));
    // The code joins the two rubric columns, 11120200 and 000.
    EXPECT_TRUE(texto.contains(QStringLiteral("CÓDIGO...: 11120200000")));
    // No treasurer: an empty name.
    EXPECT_TRUE(texto.contains(QStringLiteral("fica debitado pelo Sr.  pela quantia de  210,00 (Duzentos e Dez "
                                              "Reais), que recebeu de Maria Souza, referente a(o) IPTU 2021.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Aurora, em maio 07, 2021")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Tesoureiro(a)")));
}

TEST_F(AjusteHistorico, TheTreasurerAndTheSignatureFile)
{
    const QString imagem = raiz.path() + QStringLiteral("/assinatura.png");
    QImage i(10, 10, QImage::Format_RGB32);
    i.fill(Qt::black);
    // A real picture must be on disk, since the report depends on the file behind the path;
    // without it the count of pictures below would mean nothing.
    ASSERT_TRUE(i.save(imagem));
    db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESASSINATURAIMG) VALUES (5, 'Tesoureira Ana', :I)"),
              {{QStringLiteral("I"), imagem}});
    exec("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAPESSOA, UGATIPO) VALUES (1, 5, 2)");
    // This local t hides the fixture's database of the same name; db() still reaches the member.
    TesoureiroSim t = TesoureiroAjusteSim(db());
    EXPECT_EQ(t.nome, QStringLiteral("Tesoureira Ana"));
    EXPECT_EQ(t.assinatura, imagem);
    report::Report r = RelatorioTaloesSim(db(), ctx, QStringLiteral("052021"));
    EXPECT_EQ(r.variables[QStringLiteral("ASSTESOUREIRO")].toString(), imagem);
    const report::PreparedReport p = r.prepare();
    int figuras = 0;
    // Counts the placed items that carry a picture: one signature for each of the two "W"
    // vouchers.
    for (const report::Page &pg : p.pages)
        for (const report::PlacedItem &it : pg.items)
            figuras += !it.image.isNull();
    EXPECT_EQ(figuras, 2);
    // A path whose file is missing loads no picture.
    exec("UPDATE PESSOA SET PESASSINATURAIMG = '/nada/assinatura.png'");
    // With the file missing the variable holds the number 2 instead of a path.
    EXPECT_EQ(RelatorioTaloesSim(db(), ctx, QStringLiteral("052021")).variables[QStringLiteral("ASSTESOUREIRO")].toInt(), 2);
}

TEST_F(AjusteHistorico, AnnulmentNotesAndTheGuards)
{
    ImprimeAjusteSim(db(), ctx, ImpressaoAjusteSim::Anulados);
    ASSERT_EQ(vistos.size(), 1u);
    const QString texto = vistos[0].join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("NOTA DE ANULAÇÃO DE TALÃO DE RECEITA - No. 1")));
    // The annulment row was inserted without a payer; the name comes from receipt 1, which
    // AT_NUMERO_TALAO_ANULADO points to.
    EXPECT_TRUE(texto.contains(QStringLiteral("Contribuinte:Maria Souza")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CÓDIGO:11120200000-IPTU")));
    // The amount is the 10 annulled, not the receipt's 210.00, while "IPTU 2021" is the receipt's
    // own history.
    EXPECT_TRUE(texto.contains(QStringLiteral("CRÉDITO na quantia de  10,00 (Dez Reais),recebida do contribuinte supra "
                                              "identificado, referente a, referente a(o) IPTU 2021.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("JUSTIFICATIVA.: Cobrança indevida")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Aurora, em maio 10, 2021")));

    // Another month: no band; nothing ticked: nothing; no month chosen: the message.
    ctx.mes = 5;
    // June has no rows, yet the report is still previewed, which is why the count rises to 2.
    ImprimeAjusteSim(db(), ctx, ImpressaoAjusteSim::Taloes);
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_FALSE(vistos[1].join(u'\n').contains(QStringLiteral("GOVERNO MUNICIPAL")));
    ImprimeAjusteSim(db(), ctx, ImpressaoAjusteSim::Nenhuma);
    ctx.mes = -1;
    ImprimeAjusteSim(db(), ctx, ImpressaoAjusteSim::Taloes);
    EXPECT_EQ(vistos.size(), 2u);
    // One message for the two calls that printed nothing: Nenhuma returns without a word, and
    // month -1 is the one that asks.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
}
