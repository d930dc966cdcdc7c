// The README's e-Contas walk: the demo database as VarneoDemo makes it, the
// e-Contas window of the prefeitura, the month of March, "Gerar" and every
// question answered Yes: one file per managing unit, every kind of entry of
// the month in it, no finding, the last unit's period locked.
#include "demo/ChequeDemo.h"
#include "demo/DemoTribunais.h"
#include "demo/EcontasDemo.h"
#include "demo/GeradorMesSim.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Fecontas.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <map>

using testing_support::linhasConsulta;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

QByteArrayList linhasArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList r = f.readAll().split('\n');
    if (!r.isEmpty() && r.back().isEmpty())
        r.pop_back();
    return r;
}

class EcontasDemo : public ::testing::Test {
protected:
    // The demo database once for the program, filled as VarneoDemo fills it.
    static void SetUpTestSuite()
    {
        banco = new TempDatabase(schema::Content::WithDemoData);
        const GeradorMesSim mes;
        GeraMesSim(banco->db(), mes);
        PreparaChequeDemo(banco->db());
        PreparaTribunaisDemo(banco->db(), mes);
        PreparaEcontasDemo(banco->db());
        // The window's routines, as the program registers them.
        RegistraModuloEcontas();
    }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }

    platform::Database &db() { return banco->db(); }

    // The README's steps on the window of the governo: the month, the managing
    // unit, "Gerar" and Yes to the two lock questions. Returns the texts shown.
    QStringList gera(const QString &governo, const QString &unidade)
    {
        testing_support::ScriptedPrompt respostas;
        respostas.answer(true);
        respostas.answer(true);
        Tecontas janela(db(), governo);
        janela.contexto().mostraRelatorioErros = [&] { ++relatorios; };
        janela.show();
        janela.ComboBox2->setCurrentIndex(2);
        emit janela.ComboBox2->activated(2);
        EXPECT_EQ(janela.MaskEdit2->text(), QStringLiteral("01/03/2023"));
        EXPECT_EQ(janela.MaskEdit3->text(), QStringLiteral("31/03/2023"));
        janela.Edit5->setText(unidade);
        emit janela.Edit5->textEdited(unidade);
        janela.Button3->click();
        EXPECT_TRUE(respostas.allAnswered());
        return respostas.texts();
    }

    // The run's file of a unit, checked line by line against the rows it
    // staged: the header first, the trailer last, each of the 1200 characters
    // and CRLF, as many 080, 090 and 100 lines as staged rows of the unit.
    void verificaArquivo(const QString &nomeUnidade, int ug)
    {
        const QString caminho = raiz.path() + QStringLiteral("/quarvo/econtas/SERRA AZUL DO NORTE_") + nomeUnidade
                                + QStringLiteral("_103 - Março_2023_ECONTAS.TXT");
        const QByteArrayList l = linhasArquivo(caminho);
        ASSERT_GE(l.size(), 2) << caminho.toStdString();
        EXPECT_TRUE(l.front().startsWith("000"));
        EXPECT_TRUE(l.back().startsWith("999"));
        std::map<QByteArray, int> porTipo;
        for (const QByteArray &linha : l) {
            EXPECT_EQ(linha.size(), 1201);
            EXPECT_TRUE(linha.endsWith('\r'));
            ++porTipo[linha.left(3)];
        }
        const auto staged = [&](const char *tabela, const char *tipo) {
            return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE REG000 = '103' AND UG = :U AND "
                                              "TIPOREGISTRO = :T")
                                   .arg(QLatin1String(tabela)),
                               {{QStringLiteral("U"), ug}, {QStringLiteral("T"), QString::fromLatin1(tipo)}})
                .toInt();
        };
        EXPECT_EQ(porTipo["000"], 1);
        EXPECT_EQ(porTipo["999"], 1);
        EXPECT_EQ(porTipo["080"], staged("REG080", "080"));
        EXPECT_EQ(porTipo["090"], staged("REG100", "090"));
        EXPECT_EQ(porTipo["100"], staged("REG100", "100"));
        EXPECT_EQ(porTipo.size(), 5u);
    }

    // The kinds of entry of the unit's month: the prefixes of its lots' keys.
    QStringList tipos(int ug)
    {
        return linhasConsulta(db(),
                              QStringLiteral("SELECT DISTINCT LEFT(REG090, 3) FROM REG100 WHERE REG000 = '103' AND UG = :U "
                                             "AND TIPOREGISTRO = '090' ORDER BY 1"),
                              {{QStringLiteral("U"), ug}});
    }

    // The unit's e-Contas lock: up to the month's last day.
    QStringList bloqueio(int ug)
    {
        return linhasConsulta(db(),
                              QStringLiteral("SELECT FERDATA, FERDESCRICAO, FERSITUACAO, FERORIGEM, FERDATAFINAL FROM "
                                             "FERIADO WHERE FERTIPO = 98 AND FERUNIDADEORC = :U"),
                              {{QStringLiteral("U"), QString::number(ug)}});
    }
    QStringList linhas(const QString &sql) { return linhasConsulta(db(), sql); }

    // The end message: it names the folder the files went to on this machine.
    QString fim() const
    {
        return QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + raiz.path()
               + QStringLiteral("/quarvo/econtas");
    }

    static TempDatabase *banco;
    TempRoot raiz;
    int relatorios = 0;
};

TempDatabase *EcontasDemo::banco = nullptr;

} // namespace

const QString Bloqueado = QStringLiteral("2023-01-01|eContas para esta data já Gerado|2|1|2023-03-31");

// The prefeitura (econtas1), its managing unit 1: every kind of entry of the
// month but the câmara's payment reversal, balanced, and the month locked.
TEST_F(EcontasDemo, ThePrefeiturasUnitDeliversEveryKindOfItsMonthAndLocksIt)
{
    const QStringList textos = gera(QStringLiteral("1"), QStringLiteral("1"));

    EXPECT_EQ(relatorios, 0);
    // The month's reallocation decree is not sent: a warning, no error.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, CAMPO, ERRO, OCORRENCIA1 FROM SIM_ERROS")),
              QStringList{QStringLiteral("Aviso|Abertura de Crédito|Decreto|Remanejamento não enviado ao e-Contas|001/2023")});
    // No "diferença entre os Débitos e os Créditos" in between.
    EXPECT_EQ(textos,
              (QStringList{QStringLiteral("Arquivo Gerado com Sucesso. Deseja validar e Bloquear novos Lançamentos para "
                                          "esta Competência ?"),
                           QStringLiteral("Com esta operação o usuário Bloqueará o sistema para novos lançamentos "
                                          "referente ao  Março e o Desbloqueio só será possível através de uma senha "
                                          "de liberação fornecida pela Quarvo. Confirma Bloqueio de Lançamentos de "
                                          "Dados até o  Março ?"),
                           fim()}));
    // Additional credits, revenue and its annulment, extra-budget revenue,
    // commitments and their annulment, liquidations and their reversal,
    // payments, extra-budget payments and their reversal, remains paid and a
    // bank transfer.
    EXPECT_EQ(tipos(1), (QStringList{"3AC", "5AR", "6RX", "8EP", "9AN", "ADX", "ALQ", "LIQ", "ORE", "PAG", "PEX",
                                     "RPG", "TBC"}));
    verificaArquivo(QStringLiteral("Prefeitura Municipal de Serra Azul do Norte"), 1);
    EXPECT_EQ(bloqueio(1), QStringList{Bloqueado});
}

// The câmara (econtas2), its managing unit 99: its month with the payment
// reversed whole, and a remains-to-pay payment reversed too.
TEST_F(EcontasDemo, TheCamarasUnitDeliversItsMonthWithThePaymentReversal)
{
    const QStringList textos = gera(QStringLiteral("2"), QStringLiteral("99"));

    EXPECT_EQ(relatorios, 0);
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, CAMPO, ERRO, OCORRENCIA1 FROM SIM_ERROS")), QStringList{});
    EXPECT_EQ(textos.value(textos.size() - 1), fim()) << textos.join(u'\n').toStdString();
    EXPECT_EQ(tipos(99), (QStringList{"6RX", "8EP", "APG", "ARP", "LIQ", "PAG", "PEX", "RPG"}));
    verificaArquivo(QStringLiteral("Câmara Municipal de Serra Azul do Norte"), 99);
    EXPECT_EQ(bloqueio(99), QStringList{Bloqueado});
}

// The payment event without its liability account: the payments' budget pair
// stays balanced, their bank and withheld rows are credits with no debit, and
// the run names the difference, the unit's payments of the month, before it
// writes the file anyway.
TEST_F(EcontasDemo, APaymentEventWithoutItsLiabilityAccountGivesTheDifferenceOfThePayments)
{
    const platform::Params conta{{QStringLiteral("C"), QStringLiteral("21311019900")}};
    ASSERT_EQ(db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS WHERE EVENTO = '5401' AND CONTA = :C"), conta),
              1);
    const auto devolve = qScopeGuard([&] {
        db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
                                 "VALUES ('5401', :C, 1, '5401')"),
                  conta);
    });
    // The prefeitura's unit 1 pays from its budget units' accounts only.
    const Currency pagos = Currency::fromVariant(db().scalar(
        QStringLiteral("SELECT SUM(G.PAGVALOR) FROM PAGAMENTO G JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO "
                       "JOIN UND_ORC_UND_GES U ON U.UOGORGAO = E.EMPORGAO AND U.UOGUNIDADE = E.EMPUNIDADE "
                       "WHERE U.UOGUNIDADEGESTORA = 1 AND G.PAGDATA BETWEEN '2023-03-01' AND '2023-03-31'")));
    ASSERT_GT(pagos, Currency());

    const QStringList textos = gera(QStringLiteral("1"), QStringLiteral("1"));

    EXPECT_EQ(textos.value(0), QStringLiteral("O registro 100 apresenta uma diferença entre os Débitos e os Créditos "
                                              "de:%1. Verifique os lançamentos Financeiros.")
                                   .arg(pagos.formatBr()));
    EXPECT_EQ(textos.value(textos.size() - 1), fim());
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '103' AND UG = 1 AND "
                                    "BRANCO2 STARTING WITH 'Pagamento Financeiro 1'")),
              QStringList{"0"});
}
