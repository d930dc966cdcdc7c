// Several workstations, each a process of its own, on one database served
// over TCP: the month's mark and lock, a registry row, the error log of each
// governo, and a server that stops in the middle of a run.
#include "Estacoes.h"

#include "registries/CadastroBase.h"
#include "platform/RowSet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace servidor_testes;

namespace {

bool temArquivo(const QString &pasta, const QString &estacao)
{
    return !QDir(QDir(pasta).filePath(QStringLiteral("saida-%1/057/PAAAA/032023").arg(estacao)))
                .entryList({QStringLiteral("*.zip")}, QDir::Files)
                .isEmpty();
}

class EstacoesAoMesmoTempo : public ::testing::TestWithParam<int> {};

} // namespace

// N workstations start the monthly run of one governo and competence at the
// same moment, none taking another's over: exactly one locks the competence
// with its complete archive; every other is told the competence is in
// progress elsewhere or locked, and stops cleanly, writing no archive.
TEST_P(EstacoesAoMesmoTempo, UmaSoBloqueiaAsOutrasRecebemAMensagem)
{
    const int n = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(preparaMes(pasta.path()));
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int i = 0; i < n; ++i)
        estacoes.push_back(std::make_unique<Estacao>(
            programaSimCorte(),
            QStringList{pasta.path(), QStringLiteral("gera"), QStringLiteral("A"), QStringLiteral("E%1").arg(i)},
            ambienteCorte(servidor().pasta, true)));
    for (auto &e : estacoes)
        ASSERT_TRUE(e->espera(QStringLiteral("pronta"))) << e->texto().toStdString() << e->erros().toStdString();
    for (auto &e : estacoes)
        e->solta();
    int vencedora = -1;
    int vencedoras = 0;
    for (int i = 0; i < n; ++i) {
        Estacao &e = *estacoes[i];
        EXPECT_EQ(e.termina(), 0) << "E" << i << ": " << e.texto().toStdString() << e.erros().toStdString();
        const QString saida = e.texto();
        EXPECT_FALSE(TextoDoMotor.match(saida + e.erros()).hasMatch()) << "E" << i << ": " << saida.toStdString();
        if (saida.contains(QStringLiteral("pontos, bloqueada"))) {
            vencedora = i;
            ++vencedoras;
            EXPECT_TRUE(temArquivo(pasta.path(), QStringLiteral("E%1").arg(i)));
        } else {
            EXPECT_TRUE(saida.contains(QStringLiteral("mensagem: ") + EmOutroTerminal)
                        || saida.contains(QStringLiteral("mensagem: ") + JaBloqueada))
                << "E" << i << ": " << saida.toStdString();
            EXPECT_FALSE(temArquivo(pasta.path(), QStringLiteral("E%1").arg(i))) << "E" << i;
        }
    }
    ASSERT_EQ(vencedoras, 1);
    // Locked, one run's rows, the archive holding exactly the block files.
    Estacao verifica(programaSimCorte(),
                     {pasta.path(), QStringLiteral("verifica"), QStringLiteral("E%1").arg(vencedora)},
                     ambienteCorte(servidor().pasta, false));
    EXPECT_EQ(verifica.termina(), 0) << verifica.texto().toStdString() << verifica.erros().toStdString();
    EXPECT_TRUE(verifica.saida().contains(QStringLiteral("bloqueada"))) << verifica.texto().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servidor, EstacoesAoMesmoTempo, ::testing::Values(2, 8));

// Two workstations read one bank in the registry window; the first saves its
// change; the second's change of the row it read is refused with the registry
// base's message and its window shows the stored name: nothing is lost.
TEST(CadastroNoServidor, ASegundaEstacaoRecebeARecusaENadaSePerde)
{
    BancoServido banco;
    banco.db().exec(QStringLiteral("DELETE FROM BANCO WHERE BANCOD = 1"));
    banco.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    banco.db().close();
    Estacao a(programaEstacao(), {banco.caminho(), QStringLiteral("cadastro"), QStringLiteral("ESTACAO A")});
    Estacao b(programaEstacao(), {banco.caminho(), QStringLiteral("cadastro"), QStringLiteral("ESTACAO B")});
    ASSERT_TRUE(a.espera(QStringLiteral("lida"))) << a.texto().toStdString() << a.erros().toStdString();
    ASSERT_TRUE(b.espera(QStringLiteral("lida"))) << b.texto().toStdString() << b.erros().toStdString();
    a.solta();
    ASSERT_EQ(a.termina(), 0) << a.texto().toStdString();
    EXPECT_TRUE(a.saida().contains(QStringLiteral("gravada"))) << a.texto().toStdString();
    b.solta();
    ASSERT_EQ(b.termina(), 0) << b.texto().toStdString();
    // The user's sentence, then the layer's own text.
    const QString recusa = b.saida().filter(QStringLiteral("recusada: ")).value(0);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("recusada: O registro não foi encontrado ou foi alterado por outro "
                                                 "usuário")))
        << b.texto().toStdString();
    EXPECT_TRUE(recusa.endsWith(platform::RowSet::ChangedByAnotherUser)) << b.texto().toStdString();
    EXPECT_TRUE(b.saida().contains(QStringLiteral("mostra: ESTACAO A"))) << b.texto().toStdString();
    EXPECT_EQ(banco.db().scalar(QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = 1")).toString(),
              QStringLiteral("ESTACAO A"));
}

// Three governos log and report their findings at once, round after round:
// each one's error report holds exactly its own findings of the round.
TEST(ErrosNoServidor, OAvisoDeUmGovernoNuncaMostraOsDeOutro)
{
    BancoServido banco;
    banco.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    banco.db().close();
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int governo : {1, 2, 3})
        estacoes.push_back(std::make_unique<Estacao>(
            programaEstacao(), QStringList{banco.caminho(), QStringLiteral("erros"), QString::number(governo),
                                           QStringLiteral("25"), QStringLiteral("15")}));
    for (auto &e : estacoes)
        ASSERT_TRUE(e->espera(QStringLiteral("pronta"))) << e->texto().toStdString() << e->erros().toStdString();
    for (auto &e : estacoes)
        e->solta();
    for (auto &e : estacoes) {
        EXPECT_EQ(e->termina(), 0) << e->texto().toStdString() << e->erros().toStdString();
        EXPECT_TRUE(e->saida().contains(QStringLiteral("ok"))) << e->texto().toStdString();
    }
    EXPECT_EQ(banco.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt(), 3 * 25);
}

// The server stops dead at points spread over a run (its first writers, its
// last ones, the checks, the lock question, between the archive and the lock)
// and is started again: the competence is then either locked with its
// complete archive, or the next run, on another workstation, takes it over
// and locks it with its complete archive.
TEST(ServidorQueParaNoMeioDaGeracao, AProximaGeracaoAssumeOuAchaBloqueadaComOArquivoCompleto)
{
    const int porta = portaLivre();
    ASSERT_GT(porta, 0);
    ServidorProprio proprio(porta);
    ASSERT_TRUE(proprio.inicia()) << proprio.saida().toStdString();
    // The points of a whole run.
    int total = 0;
    {
        QTemporaryDir pasta;
        ASSERT_TRUE(preparaMes(pasta.path()));
        Estacao inteira(programaSimCorte(), {pasta.path(), QStringLiteral("gera"), QStringLiteral("S"), QStringLiteral("A")},
                        ambienteCorte(proprio.pasta(), false));
        ASSERT_EQ(inteira.termina(), 0) << inteira.texto().toStdString();
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("^(\\d+) pontos, bloqueada$"), QRegularExpression::MultilineOption)
                  .match(inteira.texto());
        ASSERT_TRUE(m.hasMatch()) << inteira.texto().toStdString();
        total = m.captured(1).toInt();
    }
    ASSERT_GT(total, 20);
    int assumidas = 0;
    for (int ponto : {3, total / 4, total / 2, (3 * total) / 4, total - 6, total - 3, total - 1}) {
        QTemporaryDir pasta;
        ASSERT_TRUE(preparaMes(pasta.path()));
        QProcessEnvironment pausa = ambienteCorte(proprio.pasta(), false);
        pausa.insert(QStringLiteral("VARNEO_CORTE_PAUSA"), QString::number(ponto));
        {
            Estacao primeira(programaSimCorte(),
                             {pasta.path(), QStringLiteral("gera"), QStringLiteral("S"), QStringLiteral("A")}, pausa);
            ASSERT_TRUE(primeira.espera(QStringLiteral("pausa"))) << ponto << ": " << primeira.texto().toStdString();
            proprio.mata();
            primeira.solta();
            EXPECT_NE(primeira.termina(), -1) << ponto;
        }
        ASSERT_TRUE(proprio.inicia()) << proprio.saida().toStdString();
        Estacao segunda(programaSimCorte(), {pasta.path(), QStringLiteral("verifica"), QStringLiteral("B")},
                        ambienteCorte(proprio.pasta(), false));
        const int rc = segunda.termina();
        if (segunda.saida().value(0) == QLatin1String("bloqueada")) {
            // Locked before the stop: by the first workstation, with its archive.
            Estacao confere(programaSimCorte(), {pasta.path(), QStringLiteral("verifica"), QStringLiteral("A")},
                            ambienteCorte(proprio.pasta(), false));
            EXPECT_EQ(confere.termina(), 0) << ponto << ": " << confere.texto().toStdString()
                                            << confere.erros().toStdString();
            continue;
        }
        ++assumidas;
        EXPECT_EQ(rc, 0) << ponto << ": " << segunda.texto().toStdString() << segunda.erros().toStdString();
        EXPECT_TRUE(segunda.texto().contains(QStringLiteral("nova geração bloqueada")))
            << ponto << ": " << segunda.texto().toStdString();
    }
    // The stops inside the run leave it to be taken over.
    EXPECT_GE(assumidas, 4);
}
