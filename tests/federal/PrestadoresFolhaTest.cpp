/*
 * Seeds a temporary database with people, commitments, liquidations and withholdings, then checks
 * what one month's run makes of them, first through GeraPrestadores and then through the window. A
 * person who passes the checks becomes one semicolon-separated line in Linhas; a person who fails
 * becomes one entry per failed check in Inconsistencias. The window tests share a fixture that
 * captures messages, reports and save requests, so a click runs the whole path unattended. Rows
 * must exist before the run, since the results are read from the database at that point.
 */
#include "federal/FPrestadoresFolha.h"

#include "DirfFixtureTest.h"

#include "platform/Report.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace federal;
using namespace dirf_teste;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// One PESSOA row in the making. Empty strings and an invalid date are legitimate values here: they
// are how a test provokes the missing-data messages.
struct Prestador {
    int cod;
    QString pasep;
    QString nome;
    QDate nascimento;
    QString cbo, carteira, serie, categoria, ocorrencia;
};

void prestador(platform::Database &db, const Prestador &p)
{
    platform::Params v{{u"PESCOD"_s, p.cod}, {u"PESTIPO"_s, 2}, {u"PESNOME"_s, p.nome}, {u"PESPASEP"_s, p.pasep},
                       {u"PESCBO"_s, p.cbo}, {u"PESCARTEIRATRABALHO"_s, p.carteira},
                       {u"PESCARTEIRATRABALHOSERIE"_s, p.serie}, {u"PESCATEGORIA"_s, p.categoria},
                       {u"PESOCORRENCIA"_s, p.ocorrencia}};
    // An invalid date leaves the column out of the INSERT, so the person has no birth date on
    // record.
    if (p.nascimento.isValid())
        v.emplace_back(u"PESNASCIMENTO"_s, p.nascimento);
    insere(db, u"PESSOA"_s, v);
}

void liquidacao(platform::Database &db, int cod, int empenho, const QDate &data, const char *valor)
{
    // The parameter valor hides the helper of the same name, hence the namespace on the call.
    insere(db, u"LIQUIDACAO"_s,
           {{u"LIQCOD"_s, cod}, {u"LIQEMPENHO"_s, empenho}, {u"LIQDATA"_s, data}, {u"LIQVALOR"_s, dirf_teste::valor(valor)}});
}

void retencao(platform::Database &db, int cod, int liquidacao, int conta, const char *valor)
{
    insere(db, u"LIQUIDACAOCENTROCUSTO"_s,
           {{u"LQCCOD"_s, cod}, {u"LQCLIQUIDACAO"_s, liquidacao}, {u"LQCRECEITAEXTRA"_s, conta},
            {u"LQCRETENCAO"_s, dirf_teste::valor(valor)}});
}

// PIS 12345678919 is valid (check digit 9); 12345678910 is not.
void mes(platform::Database &db)
{
    base(db);
    // Sequence 4 is the account the run looks for; the withholdings below refer to it by this
    // number, not by CEOCOD.
    insere(db, u"CONTAS_EXTRAORC"_s, {{u"CEOCODIGOSEQ"_s, 4}, {u"CEOCOD"_s, 100040000}, {u"CEONOME"_s, u"INSS"_s}});
    prestador(db, {1, u"12345678919"_s, u"ANA SOUZA"_s, QDate(1980, 2, 3), u"514120"_s, u"1234567"_s, u"001"_s,
                   u"01"_s, u"00"_s});
    // Accepted despite the gaps: eleven zeros pass as PASEP, and with category 13 the empty work
    // card and series raise no message and come out as empty fields.
    prestador(db, {2, u"00000000000"_s, u"BRUNO LIMA"_s, QDate(1975, 12, 31), u"715210"_s, QString(), QString(),
                   u"13"_s, u"00"_s});
    // Fails twice, on the PASEP and on the empty CBO, so one person yields two entries. For
    // 1234567891 the weights 3 2 9 8 7 6 5 4 3 2 sum to 233; 233 mod 11 is 2 and 11 - 2 gives 9,
    // so a final 0 is wrong.
    prestador(db, {3, u"12345678910"_s, u"CARLA DIAS"_s, QDate(1990, 1, 1), QString(), u"1"_s, u"1"_s, u"13"_s,
                   u"00"_s});
    // Right length, but the last character is a letter.
    prestador(db, {4, u"1234567890A"_s, u"DAVI REIS"_s, QDate(1991, 1, 1), u"715210"_s, QString(), QString(),
                   u"13"_s, u"00"_s});
    // Valid in every field, yet expected in neither list, because the sole withholding goes to
    // account 1. This separates "not selected" from "selected and rejected".
    prestador(db, {5, u"12345678919"_s, u"ELISA MOTA"_s, QDate(1992, 1, 1), u"715210"_s, QString(), QString(),
                   u"13"_s, u"00"_s});
    for (int p = 1; p <= 5; ++p)
        empenho(db, p, p, u"33903601"_s, u"02"_s);
    // Also belongs to person 1, so ignoring the nature would add its 100.00 and 5.00 to Ana's
    // amounts.
    empenho(db, 6, 1, u"33903999"_s, u"02"_s);   // another nature
    liquidacao(db, 1, 1, QDate(2023, 3, 10), "1500.00");
    liquidacao(db, 2, 2, QDate(2023, 3, 11), "2.50");
    liquidacao(db, 3, 3, QDate(2023, 3, 12), "100.00");
    liquidacao(db, 4, 4, QDate(2023, 3, 13), "100.00");
    liquidacao(db, 5, 5, QDate(2023, 3, 14), "100.00");
    liquidacao(db, 6, 6, QDate(2023, 3, 15), "100.00");
    // Uses the same commitment as the first liquidation, so the date alone keeps it out of March.
    liquidacao(db, 7, 1, QDate(2023, 4, 1), "100.00");   // another month
    // Two withholdings on one liquidation: they add up to 165.00 while the 1500.00 counts once. A
    // join that repeated the liquidation for each withholding would show 3000,00.
    retencao(db, 1, 1, 4, "120.00");
    retencao(db, 2, 1, 4, "45.00");
    retencao(db, 3, 2, 4, "0.50");
    retencao(db, 4, 3, 4, "5.00");
    retencao(db, 5, 4, 4, "5.00");
    retencao(db, 6, 5, 1, "5.00");   // only to another account
    retencao(db, 7, 6, 4, "5.00");
    retencao(db, 8, 7, 4, "5.00");
}

}

TEST(PrestadoresFolha, TheFileAndTheInconsistenciesOfTheMonth)
{
    TempDatabase t;
    mes(t.db());
    const ResultadoPrestadores r = GeraPrestadores(u"03/2023"_s, t.db());
    EXPECT_EQ(r.Linhas, (QStringList{
                            u"03/2023;ANA SOUZA;12345678919;03/02/1980;514120;1234567;001;01;00;02;01;1500,00;165,00;"_s,
                            u"03/2023;BRUNO LIMA;00000000000;31/12/1975;715210;;;13;00;02;01;2,50;0,50;"_s,
                        }));
    // Two entries for Carla and one for Davi. The assert stops the test here, before the indexing
    // below could run past the end.
    ASSERT_EQ(r.Inconsistencias.size(), 3u);
    EXPECT_EQ(r.Inconsistencias[0].Codigo, 3);
    EXPECT_EQ(r.Inconsistencias[0].Mensagem, u"Pasep Inválido"_s);
    EXPECT_EQ(r.Inconsistencias[1].Codigo, 3);
    EXPECT_EQ(r.Inconsistencias[1].Mensagem, u"CBO Inválido"_s);
    EXPECT_EQ(r.Inconsistencias[2].Nome, u"DAVI REIS"_s);
    EXPECT_EQ(r.Inconsistencias[2].Mensagem, u"Pasep Inválido"_s);
}

TEST(PrestadoresFolha, EveryCheckInOrder)
{
    TempDatabase t;
    base(t.db());
    insere(t.db(), u"CONTAS_EXTRAORC"_s, {{u"CEOCODIGOSEQ"_s, 4}, {u"CEOCOD"_s, 100040000}, {u"CEONOME"_s, u"INSS"_s}});
    // Category 01 with nothing else filled in reaches six checks. The work card and series are
    // demanded here, while person 2, whose category is empty, is also without them and gets the
    // category message alone.
    prestador(t.db(), {1, QString(), u"SEM NADA"_s, QDate(), QString(), QString(), QString(), u"01"_s, QString()});
    prestador(t.db(), {2, u"12345678919"_s, u"SEM CATEGORIA"_s, QDate(1990, 1, 1), u"1"_s, QString(), QString(),
                       QString(), u"00"_s});
    empenho(t.db(), 1, 1, u"33903601"_s, u"01"_s);
    empenho(t.db(), 2, 2, u"33903601"_s, u"01"_s);
    // Last and first day of the month, so both ends of the range are covered. Person 1 has the
    // later date and is still expected first, so the list does not follow the liquidation dates.
    liquidacao(t.db(), 1, 1, QDate(2023, 12, 31), "10.00");
    liquidacao(t.db(), 2, 2, QDate(2023, 12, 1), "10.00");
    retencao(t.db(), 1, 1, 4, "1.00");
    retencao(t.db(), 2, 2, 4, "1.00");
    const ResultadoPrestadores r = GeraPrestadores(u"12/2023"_s, t.db());
    EXPECT_TRUE(r.Linhas.isEmpty());
    QStringList mensagens;
    for (const auto &i : r.Inconsistencias)
        mensagens << QString::number(i.Codigo) + u' ' + i.Mensagem;
    EXPECT_EQ(mensagens, (QStringList{u"1 Pasep Inválido"_s, u"1 Data de Nascimento Inválida"_s, u"1 CBO Inválido"_s,
                                      u"1 CTPS Inválida"_s, u"1 Série da CTPS Inválida"_s, u"1 Ocorrência Inválida"_s,
                                      u"2 Categoria Inválida"_s}));
}

TEST(PrestadoresFolha, ReferencesAndAmounts)
{
    // Two-digit month from 01 to 12, a slash and four digits. The last case has the right length
    // but a blank among the digits.
    const struct {
        QString ref;
        bool valida;
    } refs[] = {{u"03/2023"_s, true}, {u"12/2023"_s, true}, {u"13/2023"_s, false}, {u"00/2023"_s, false},
                {u"03/20a3"_s, false}, {u"3/2023"_s, false}, {u"03/ 023"_s, false}};
    for (const auto &c : refs)
        EXPECT_EQ(ReferenciaPrestadoresValida(c.ref), c.valida) << c.ref.toStdString();
    EXPECT_EQ(ValorPrestadores(Currency::fromString(u"1500"_s)), u"1500,00"_s);
    EXPECT_EQ(ValorPrestadores(Currency::fromString(u"0.5"_s)), u"0,50"_s);
    // Amounts carry a decimal comma, two places and no thousands separator, unlike those in
    // printed reports.
    EXPECT_EQ(ValorPrestadores(Currency::fromString(u"1234567.891"_s)), u"1234567,89"_s);
}

namespace {

// Member order matters: j is declared last and so destroyed first, while the database it was given
// still exists. The destructor body runs before that and clears the global preview hook, which
// captures this and would otherwise point at a dead object.
struct Janela {
    ScriptedPrompt prompt;
    TempDatabase t;
    std::vector<QStringList> relatorios;
    QStringList salvos;
    QString arquivo;
    std::unique_ptr<TPrestadoresFolha> j;

    Janela()
    {
        mes(t.db());
        platform::report::setPreview([this](const platform::report::PreparedReport &p) { relatorios.push_back(p.lines()); });
        j = std::make_unique<TPrestadoresFolha>(t.db(), u"PREFEITURA MUNICIPAL DE TESTE"_s);
        // The unique_ptr owns the window; deletion on close would free it a second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        // Replaces the save dialog. Each request is counted in salvos, and arquivo stays empty
        // unless a test sets it, which the window takes as a cancel.
        j->defineDialogoSalvar([this](QWidget *) {
            salvos << u"aberto"_s;
            return arquivo;
        });
    }
    ~Janela() { platform::report::setPreview({}); }
};

}

TEST(FPrestadoresFolha, GerarSavesTheFileAndShowsTheReport)
{
    Janela w;
    QTemporaryDir pasta;
    w.arquivo = pasta.filePath(u"prestadores.qvpsv"_s);
    w.j->MaskEdit1->setText(u"03/2023"_s);
    w.j->BitBtn1->click();
    EXPECT_TRUE(w.prompt.texts().isEmpty());
    // Compared as bytes to pin the CRLF after each line, the last one included.
    EXPECT_EQ(testing_support::readAll(w.arquivo),
              QByteArray("03/2023;ANA SOUZA;12345678919;03/02/1980;514120;1234567;001;01;00;02;01;1500,00;165,00;\r\n"
                         "03/2023;BRUNO LIMA;00000000000;31/12/1975;715210;;;13;00;02;01;2,50;0,50;\r\n"));
    ASSERT_EQ(w.relatorios.size(), 1u);
    const QStringList &rel = w.relatorios.front();
    EXPECT_TRUE(rel.contains(u"PREFEITURA MUNICIPAL DE TESTE"_s));
    EXPECT_TRUE(rel.contains(u"Inconsistências na geração do arquivo de prestadores 03/2023"_s));
    EXPECT_TRUE(rel.contains(u"3 CARLA DIAS Pasep Inválido"_s));
    EXPECT_TRUE(rel.contains(u"Sistema VARNEO - Módulo: Execução Orçamentária Página.: 1 / 1"_s));
    EXPECT_TRUE(w.j->BitBtn1->isEnabled());
}

TEST(FPrestadoresFolha, ACancelledSaveWritesNothingAndStillShowsTheReport)
{
    Janela w;
    w.j->MaskEdit1->setText(u"03/2023"_s);
    w.j->BitBtn1->click();
    EXPECT_EQ(w.salvos.size(), 1);
    EXPECT_EQ(w.relatorios.size(), 1u);
}

TEST(FPrestadoresFolha, TheEndsOfARun)
{
    const struct {
        const char *caso;
        QString ref;
        QStringList textos;
        std::size_t relatorios;
    } casos[] = {
        {"blank", QString(), {u"Informe a Referência"_s}, 0},
        {"not a month", u"13/2023"_s, {u"data inválida"_s}, 0},
        {"a month without providers", u"12/2023"_s, {u"Nenhum Prestador Gerado"_s}, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A new window for each case, so messages, save requests and reports count from zero.
        Janela w;
        w.j->MaskEdit1->setText(c.ref);
        w.j->BitBtn1->click();
        EXPECT_EQ(w.prompt.texts(), c.textos);
        EXPECT_TRUE(w.salvos.isEmpty());
        EXPECT_EQ(w.relatorios.size(), c.relatorios);
    }
    // Inconsistencies only: the message, then the report.
    Janela w;
    // Added after the window was built and still found, so the query runs at the click. July has
    // no other liquidations, which leaves this rejected person as its whole content.
    prestador(w.t.db(), {9, u"1"_s, u"ZECA"_s, QDate(), QString(), QString(), QString(), u"13"_s, u"00"_s});
    empenho(w.t.db(), 9, 9, u"33903601"_s, u"01"_s);
    liquidacao(w.t.db(), 9, 9, QDate(2023, 7, 1), "1.00");
    retencao(w.t.db(), 9, 9, 4, "0.10");
    w.j->MaskEdit1->setText(u"07/2023"_s);
    w.j->BitBtn1->click();
    EXPECT_EQ(w.prompt.texts(), QStringList{u"Nenhum Prestador Gerado"_s});
    EXPECT_TRUE(w.salvos.isEmpty());
    EXPECT_EQ(w.relatorios.size(), 1u);
}

TEST(FPrestadoresFolha, LeavingTheBoxChecksTheMonth)
{
    Janela w;
    w.j->MaskEdit1->setText(u"13/2023"_s);
    w.j->MaskEdit1Exit();
    EXPECT_EQ(w.prompt.texts(), QStringList{u"data inválida"_s});
    // Leaving an empty box is silent, so the count stays at 1; the blank reference is reported
    // when the button is clicked.
    w.j->MaskEdit1->clear();
    w.j->MaskEdit1Exit();
    EXPECT_EQ(w.prompt.texts().size(), 1);
}
