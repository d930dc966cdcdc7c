// One workstation of the server tests: a process of its own on a database
// served by the test server (VARNEO_SERVIDOR_TESTE), driven by its standard
// input and output.
//
//   estacao_servidor <database> cadastro <name>
//       opens the bank registry on bank 1, prints "lida", waits for a line,
//       then changes the bank's name to <name> and saves: prints "gravada" or
//       "recusada: <message shown>", then "mostra: <name the window shows>".
//   estacao_servidor <database> erros <governo> <findings> <rounds>
//       prints "pronta", waits for a line, then per round empties its governo's
//       findings, logs <findings> findings under the governo and reads the
//       governo's error report: prints "ok" when every round's report held
//       exactly its own findings, else "falha: ...".
//   estacao_servidor <database> geracao <output folder>
//       the per-governo monthly run of the demo month (GeradorMesSim's
//       defaults) with every writer: prints "pronta", waits for a line, then
//       runs, printing "status: <text>" for every status it shows,
//       "mensagem: <text>" for every message and question (each answered
//       Yes), "erro: <text>" for a failure that ends it, and last
//       "fim: <how it ended>".
#include "app/FErroSim.h"
#include "demo/GeradorMesSim.h"
#include "app/FPrincipal.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "registries/CadastroBase.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimGeracao.h"
#include "ServidorTeste.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

void diz(const QString &linha)
{
    std::printf("%s\n", qPrintable(QString(linha).replace(u'\n', u' ')));
    std::fflush(stdout);
}

void aguarda()
{
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin))
        return;
}

// Records what the window shows; answers every question with No.
class Avisos : public platform::PromptService {
public:
    Avisos() { platform::setPromptService(this); }
    ~Avisos() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &texto, platform::PromptIcon) override { textos << texto; }
    bool question(const QString &, const QString &texto, bool, platform::PromptIcon) override
    {
        textos << texto;
        return false;
    }
    QStringList textos;
};

int cadastro(const platform::ConnectionSettings &conexao, const QString &nome)
{
    QTemporaryDir raiz;
    qputenv("VARNEO_ROOT", QFile::encodeName(raiz.path()));
    Avisos avisos;
    RegistraModuloCadastros();
    registries::DefineAdaptadorDireitos({});
    auto principal = std::make_unique<TPrincipal>(QStringList{QStringLiteral("-dev")});
    principal->SQLConnection1.configure(conexao);
    std::unique_ptr<registries::TCadastroBase> janela(registries::CriaBanco(*principal));
    janela->ModoAbertura = 1;
    janela->show();
    const int linha = janela->dados().locate(QStringLiteral("BANCOD"), 1);
    if (linha < 0) {
        diz(QStringLiteral("falha: banco 1 ausente"));
        return 1;
    }
    janela->dados().setCurrentRow(linha);
    diz(QStringLiteral("lida"));
    aguarda();
    platform::runHandler([&] { janela->btnalterarClick(); });
    janela->defineTexto(QStringLiteral("BANNOME"), nome);
    const int antes = int(avisos.textos.size());
    if (platform::runHandler([&] { janela->btnsalvarClick(); }) && avisos.textos.size() == antes)
        diz(QStringLiteral("gravada"));
    else
        diz(QStringLiteral("recusada: ") + avisos.textos.value(avisos.textos.size() - 1));
    diz(QStringLiteral("mostra: ") + janela->textoDe(QStringLiteral("BANNOME")));
    janela.reset();
    principal->SQLConnection1.close();
    return 0;
}

// Prints every message and question; answers Yes.
class Respostas : public platform::PromptService {
public:
    Respostas() { platform::setPromptService(this); }
    ~Respostas() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &texto, platform::PromptIcon) override
    {
        diz(QStringLiteral("mensagem: ") + texto);
    }
    bool question(const QString &, const QString &texto, bool, platform::PromptIcon) override
    {
        diz(QStringLiteral("mensagem: ") + texto);
        return true;
    }
};

int geracao(const platform::ConnectionSettings &conexao, const QString &saida)
{
    QTemporaryDir raiz;
    qputenv("VARNEO_ROOT", QFile::encodeName(raiz.path()));
    platform::report::setPreview([](const platform::report::PreparedReport &) {});
    platform::Database db(QStringLiteral("estacao"));
    db.configure(conexao);
    db.open();
    SimContexto ctx = ContextoMesSim(db, GeradorMesSim{}, saida);
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    ctx.mostraStatus = [](const QString &texto) { diz(QStringLiteral("status: ") + texto); };
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) { diz(QStringLiteral("relatório de erros")); };
    Respostas respostas;
    diz(QStringLiteral("pronta"));
    aguarda();
    SimFimGeracao fim = SimFimGeracao::Parada;
    try {
        fim = GeraSimSiafic(ctx, db, SimOpcoesGeracao{}, janela);
    } catch (const VarneoError &e) {
        diz(QStringLiteral("erro: ") + e.message());
        return 0;
    }
    diz(QStringLiteral("fim: ") + (fim == SimFimGeracao::Bloqueada ? QStringLiteral("bloqueada") : QStringLiteral("outro")));
    return 0;
}

int erros(const platform::ConnectionSettings &conexao, int governo, int achados, int rodadas)
{
    platform::Database db(QStringLiteral("estacao"));
    db.configure(conexao);
    db.open();
    SimContexto ctx;
    ctx.PorGoverno = true;
    ctx.GovernoAtual = governo;
    diz(QStringLiteral("pronta"));
    aguarda();
    const QString marca = QStringLiteral("governo %1").arg(governo);
    for (int r = 1; r <= rodadas; ++r) {
        ApagaErrosGovernoSim(db, governo);
        InsercaoErrosSim insercao(db);
        for (int i = 1; i <= achados; ++i)
            insercao.grava(ctx, OcorrenciaAviso, QStringLiteral("EMPENHO"), QStringLiteral("NE"), QStringLiteral("CAMPO"),
                           QStringLiteral("%1, rodada %2, achado %3").arg(marca).arg(r).arg(i), QString(), QString(), i);
        const platform::report::Report relatorio = RelatorioErroSim(db, QString::number(governo));
        const platform::report::Rows &linhas = relatorio.master.rows;
        int proprios = 0;
        for (int i = 0; i < linhas.size(); ++i) {
            const QString erro = linhas.value(i, QStringLiteral("ERRO")).toString();
            if (!erro.startsWith(marca + u','))
                return diz(QStringLiteral("falha: rodada %1 mostra \"%2\"").arg(r).arg(erro)), 1;
            if (linhas.value(i, QStringLiteral("GOVERNO")).toInt() != governo)
                return diz(QStringLiteral("falha: rodada %1 mostra o governo %2")
                               .arg(r)
                               .arg(linhas.value(i, QStringLiteral("GOVERNO")).toString())),
                       1;
            if (erro.contains(QStringLiteral("rodada %1,").arg(r)))
                ++proprios;
        }
        if (proprios != achados || linhas.size() != achados)
            return diz(QStringLiteral("falha: rodada %1 com %2 achados, %3 desta rodada")
                           .arg(r)
                           .arg(linhas.size())
                           .arg(proprios)),
                   1;
    }
    diz(QStringLiteral("ok"));
    return 0;
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto servidor = testing_support::ServidorTeste::doAmbiente();
    if (args.size() < 4 || !servidor) {
        std::fprintf(stderr, "uso: estacao_servidor <banco> cadastro <nome> | erros <governo> <achados> <rodadas>\n"
                             "(com o servidor de teste iniciado)\n");
        return 2;
    }
    const platform::ConnectionSettings conexao = servidor->conexao(args[1]);
    try {
        if (args[2] == QLatin1String("cadastro"))
            return cadastro(conexao, args[3]);
        if (args[2] == QLatin1String("geracao"))
            return geracao(conexao, args[3]);
        if (args[2] == QLatin1String("erros") && args.size() >= 6)
            return erros(conexao, args[3].toInt(), args[4].toInt(), args[5].toInt());
    } catch (const VarneoError &e) {
        diz(QStringLiteral("erro: ") + e.message());
        return 3;
    }
    return 2;
}
