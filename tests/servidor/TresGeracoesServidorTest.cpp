// Three workstations run one governo's competence over a served database,
// each answering Yes when asked to take over a run in progress elsewhere:
// exactly one locks the competence, the others stop with the takeover's (or
// the lock's) message and never the engine's text, and the winner's files are
// those of a run alone.
#include "Estacoes.h"

#include "demo/GeradorMesSim.h"
#include "schema/Schema.h"
#include "sim/core/SimMarcas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace servidor_testes;

namespace {

QProcessEnvironment ambiente(bool largada)
{
    return ambienteCorte(servidor().pasta, largada);
}

// The block files of a workstation's output folder, each with its bytes.
QStringList blocos(const QString &pasta, const QString &estacao)
{
    const QDir saida(QDir(pasta).filePath(QStringLiteral("saida-%1/057/PAAAA/032023").arg(estacao)));
    QStringList r;
    for (const QString &f : saida.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (f.endsWith(QLatin1String(".zip")))
            continue;   // the archive's bytes carry its time; sim_corte's check compares its entries
        r << f + u':' + QString::fromLatin1(testing_support::readAll(saida.filePath(f)).toBase64());
    }
    return r;
}

} // namespace

TEST(TresGeracoesNoServidor, UmaSoVenceNenhumaMostraOTextoDoMotorEOArquivoEOdeUmaSozinha)
{
    // A run alone: the files every winner must leave.
    QStringList sozinha;
    {
        QTemporaryDir pasta;
        ASSERT_TRUE(preparaMes(pasta.path()));
        Estacao e(programaSimCorte(), {pasta.path(), QStringLiteral("gera"), QStringLiteral("S"), QStringLiteral("U")},
                  ambiente(false));
        ASSERT_EQ(e.termina(), 0) << e.texto().toStdString() << e.erros().toStdString();
        ASSERT_TRUE(e.texto().contains(QStringLiteral("pontos, bloqueada"))) << e.texto().toStdString();
        sozinha = blocos(pasta.path(), QStringLiteral("U"));
    }
    ASSERT_GT(sozinha.size(), 10);
    // Ten rounds. In each the first run marks the competence and stops at a
    // writer. The second is asked, takes it over and stops either at a writer
    // or right after the takeover's clearing; the third starts while the
    // second stops there, and must be asked too (the competence is never free
    // in between); then all go on at once.
    struct Rodada {
        int p0, p1;            // the writers where the first two stop (0: the second stops after the clearing)
    };
    const Rodada rodadas[] = {{1, 1}, {1, 0}, {3, 4}, {2, 0}, {8, 2}, {5, 0}, {12, 3}, {1, 0}, {20, 20}, {30, 0}};
    int assumidas = 0;
    for (const Rodada &r : rodadas) {
        SCOPED_TRACE(testing::Message() << "pausas " << r.p0 << ", " << r.p1);
        QTemporaryDir pasta;
        ASSERT_TRUE(preparaMes(pasta.path()));
        const QString caminho = pasta.path();
        std::vector<std::unique_ptr<Estacao>> e;
        const int pausa[] = {r.p0, r.p1, 0};
        for (int i = 0; i < 3; ++i) {
            QProcessEnvironment amb = ambiente(true);
            if (i == 1 && r.p1 == 0) {
                amb.insert(QStringLiteral("VARNEO_CORTE_PAUSA_TEXTO"), QStringLiteral("Apagado Histórico do Arquivo SIM_BD302"));
                amb.insert(QStringLiteral("VARNEO_CORTE_PAUSA_VEZ"), QStringLiteral("2"));
            }
            e.push_back(std::make_unique<Estacao>(
                programaSimCorte(),
                QStringList{caminho, QStringLiteral("gera"), QStringLiteral("S"), QStringLiteral("E%1").arg(i),
                            QString::number(pausa[i])},
                amb));
        }
        for (auto &x : e)
            ASSERT_TRUE(x->espera(QStringLiteral("pronta"))) << x->texto().toStdString() << x->erros().toStdString();
        e[0]->solta();
        ASSERT_TRUE(e[0]->espera(QStringLiteral("pausa"))) << e[0]->texto().toStdString();
        e[1]->solta();
        ASSERT_TRUE(e[1]->espera(QStringLiteral("pausa"))) << e[1]->texto().toStdString();
        EXPECT_TRUE(e[1]->saida().contains(QStringLiteral("mensagem: ") + EmOutroTerminal)) << e[1]->texto().toStdString();
        e[2]->solta();
        if (r.p1 == 0) {
            // Taken over and cleared, the competence is the second run's: the third is asked.
            EXPECT_TRUE(e[2]->espera(QStringLiteral("mensagem: ") + EmOutroTerminal)) << e[2]->texto().toStdString();
        }
        e[0]->solta();
        e[1]->solta();
        int vencedora = -1, vencedoras = 0;
        for (int i = 0; i < 3; ++i) {
            Estacao &x = *e[i];
            EXPECT_EQ(x.termina(), 0) << "E" << i << ": " << x.texto().toStdString() << x.erros().toStdString();
            const QString saida = x.texto();
            EXPECT_FALSE(TextoDoMotor.match(saida + x.erros()).hasMatch()) << "E" << i << ": " << saida.toStdString();
            if (saida.contains(QStringLiteral("pontos, bloqueada"))) {
                vencedora = i;
                ++vencedoras;
            } else {
                const bool assumida = saida.contains(QStringLiteral("mensagem: ") + SimMensagemMarcaAssumida());
                assumidas += assumida;
                EXPECT_TRUE(assumida || saida.contains(QStringLiteral("mensagem: ") + JaBloqueada))
                    << "E" << i << ": " << saida.toStdString();
            }
        }
        ASSERT_EQ(vencedoras, 1);
        // Locked by the winner, one run's rows, its archive whole.
        Estacao verifica(programaSimCorte(), {caminho, QStringLiteral("verifica"), QStringLiteral("E%1").arg(vencedora)},
                         ambiente(false));
        EXPECT_EQ(verifica.termina(), 0) << verifica.texto().toStdString() << verifica.erros().toStdString();
        EXPECT_EQ(verifica.saida().value(0), QStringLiteral("bloqueada")) << verifica.texto().toStdString();
        EXPECT_EQ(blocos(caminho, QStringLiteral("E%1").arg(vencedora)), sozinha);
    }
    // The first run is taken over in every round.
    EXPECT_GE(assumidas, int(std::size(rodadas)));
}

namespace {

// The files a real run left in its output folder, each with its bytes (its
// archive aside: its bytes carry the time it was written).
QStringList arquivosDaSaida(const QString &saida)
{
    QStringList r;
    QDirIterator it(saida, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.endsWith(QLatin1String(".zip")))
            r << QDir(saida).relativeFilePath(f) + u':' + QString::fromLatin1(testing_support::readAll(f).toBase64());
    }
    r.sort();
    return r;
}

} // namespace

// The same with the run's real writers on the demo's month, the three runs
// started together: one locks the month with exactly the files of a run alone
// (BE202303.BAL's line order included); the others stop with the takeover's or
// the lock's message, and none shows the engine's text.
TEST(TresGeracoesNoServidor, ComOsEscritoresDeVerdadeOArquivoDaVencedoraEODeUmaSozinha)
{
    QTemporaryDir dir;
    const QString modelo = dir.filePath(QStringLiteral("MES.FDB"));
    {
        platform::Database db(QStringLiteral("modelo_mes"));
        schema::createDatabase(db, modelo, schema::Content::WithDemoData,
                               [](platform::Database &banco) { GeraMesSim(banco, GeradorMesSim{}); });
    }
    const auto copia = [&](const QString &nome) {
        const QString caminho = dir.filePath(nome);
        QFile::remove(caminho);
        EXPECT_TRUE(QFile::copy(modelo, caminho));
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        return caminho;
    };
    QStringList sozinha;
    {
        const QString banco = copia(QStringLiteral("SOZINHA.FDB"));
        const QString saida = dir.filePath(QStringLiteral("sozinha"));
        Estacao e(programaEstacao(), {banco, QStringLiteral("geracao"), saida});
        ASSERT_TRUE(e.espera(QStringLiteral("pronta"))) << e.texto().toStdString() << e.erros().toStdString();
        e.solta();
        ASSERT_EQ(e.termina(), 0) << e.texto().toStdString() << e.erros().toStdString();
        ASSERT_TRUE(e.saida().contains(QStringLiteral("fim: bloqueada"))) << e.texto().toStdString();
        sozinha = arquivosDaSaida(saida);
    }
    ASSERT_TRUE(sozinha.filter(QStringLiteral("BE202303.BAL:")).size() == 1) << sozinha.join(u'\n').toStdString();
    int assumidas = 0;
    for (int rodada = 1; rodada <= 5; ++rodada) {
        SCOPED_TRACE(rodada);
        const QString banco = copia(QStringLiteral("RODADA.FDB"));
        std::vector<std::unique_ptr<Estacao>> e;
        for (int i = 0; i < 3; ++i)
            e.push_back(std::make_unique<Estacao>(
                programaEstacao(),
                QStringList{banco, QStringLiteral("geracao"), dir.filePath(QStringLiteral("r%1-e%2").arg(rodada).arg(i))}));
        for (auto &x : e)
            ASSERT_TRUE(x->espera(QStringLiteral("pronta"))) << x->texto().toStdString() << x->erros().toStdString();
        // The second starts once the first marks the month, the third once the
        // second is asked (or has ended): both go through their checks while
        // the first writes.
        e[0]->solta();
        ASSERT_TRUE(e[0]->espera(QStringLiteral("status: bloqueia o SIm EM GERAÇÃO"))) << e[0]->texto().toStdString();
        e[1]->solta();
        e[1]->espera(QStringLiteral("mensagem: ") + EmOutroTerminal);
        e[2]->solta();
        int vencedora = -1, vencedoras = 0;
        for (int i = 0; i < 3; ++i) {
            Estacao &x = *e[i];
            EXPECT_EQ(x.termina(), 0) << "E" << i << ": " << x.texto().toStdString() << x.erros().toStdString();
            const QString saida = x.texto();
            assumidas += saida.contains(QStringLiteral("mensagem: ") + SimMensagemMarcaAssumida());
            EXPECT_FALSE(saida.contains(QStringLiteral("erro: "))) << "E" << i << ": " << saida.toStdString();
            EXPECT_FALSE(TextoDoMotor.match(saida + x.erros()).hasMatch()) << "E" << i << ": " << saida.toStdString();
            if (x.saida().contains(QStringLiteral("fim: bloqueada"))) {
                vencedora = i;
                ++vencedoras;
            } else {
                EXPECT_TRUE(saida.contains(QStringLiteral("mensagem: ") + SimMensagemMarcaAssumida())
                            || saida.contains(QStringLiteral("mensagem: ") + JaBloqueada))
                    << "E" << i << ": " << saida.toStdString();
            }
        }
        ASSERT_EQ(vencedoras, 1);
        EXPECT_EQ(arquivosDaSaida(dir.filePath(QStringLiteral("r%1-e%2").arg(rodada).arg(vencedora))), sozinha);
    }
    // The runs did race: a run was taken over.
    EXPECT_GE(assumidas, 1);
}
