// A monthly run of the per-governo SIM that kills itself at a numbered point,
// and the check of what such a cut leaves behind. Driven by
// scripts/corte-geracao-sim.sh:
//
//   sim_corte <folder> prepara [modelo] database and output folder of a clean month
//                                       (the database a copy of modelo, an empty
//                                       database of the schema, when given)
//   sim_corte <folder> gera [respostas] one run; VARNEO_CORTE=N kills the process
//                                       (SIGKILL) at its N-th point; prints the
//                                       number of points passed and the finish
//   sim_corte <folder> verifica         the competence is either locked with its
//                                       complete archive, or in progress (or free
//                                       with none of its history) and a new run
//                                       takes it over up to a locked, complete
//                                       archive; exit 1 otherwise
//
// The points are everything the run shows or asks (labels, pending-message
// processing, progress, questions, messages) and every writer: the places a
// user could close the program or the machine could stop. The writers are
// doubles that write one block file, its register row and one history row.
// respostas: one letter per question, S (Yes), N (No) or K (the process is
// killed at that question); Yes once exhausted. "A" alone: No to the question
// whether to take over a run in progress, Yes to every other.
//
//   sim_corte <folder> gera <respostas> <estacao> [P]
//                                       the run of another workstation on the
//                                       same database: its own output folder and
//                                       root (named after estacao); with P it
//                                       prints "pausa" before its P-th writer and
//                                       waits for a line on its input. Every
//                                       message and question is printed
//                                       ("mensagem: ..."), for the two-run test.
//
// With VARNEO_CORTE_SERVIDOR=<folder> the database is served by the test
// server of that folder (scripts/servidor-teste.sh), over TCP; with
// VARNEO_CORTE_LARGADA set a run connects, prints "pronta" and waits for a
// line on its input before it starts (several workstations started at once);
// with VARNEO_CORTE_PAUSA=N it prints "pausa" at its N-th point and waits for a
// line there (the server stopped under it meanwhile); with
// VARNEO_CORTE_PAUSA_TEXTO=T (and VARNEO_CORTE_PAUSA_VEZ=V, 1 by default) it
// does so when it shows the status T for the V-th time.
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "schema/Schema.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimMarcas.h"
#include "ServidorTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <zip.h>

namespace {

const QString kCompetencia = QStringLiteral("032023");
const QString kArquivo = QStringLiteral("057202303PAAAA.zip");

long long pontoDoCorte = 0;
long long pausaNoPonto = 0;   // VARNEO_CORTE_PAUSA: "pausa" and a line of input at that point
long long pontos = 0;
QString estacao;        // another workstation's run: its own folders
int pausaNoEscritor = 0;
int escritores = 0;
QString pausaNoTexto;   // VARNEO_CORTE_PAUSA_TEXTO
int pausaNaVez = 1;     // VARNEO_CORTE_PAUSA_VEZ
int vezesDoTexto = 0;

void esperaLinha()
{
    std::printf("pausa\n");
    std::fflush(stdout);
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin))
        return;
}

// At the V-th showing of the status T of a paused run.
void pausaNoStatus(const QString &texto)
{
    if (!pausaNoTexto.isEmpty() && texto == pausaNoTexto && ++vezesDoTexto == pausaNaVez)
        esperaLinha();
}

// Before the P-th writer of a paused run: says so and waits for its input.
void pausa()
{
    if (pausaNoEscritor <= 0 || ++escritores != pausaNoEscritor)
        return;
    std::printf("pausa\n");
    std::fflush(stdout);
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin))
        return;
}

void ponto()
{
    ++pontos;
    if (pontoDoCorte > 0 && pontos == pontoDoCorte)
        std::raise(SIGKILL);
    if (pausaNoPonto > 0 && pontos == pausaNoPonto) {
        std::printf("pausa\n");
        std::fflush(stdout);
        char linha[16];
        if (!std::fgets(linha, sizeof linha, stdin))
            return;
    }
}

class Respostas : public platform::PromptService {
public:
    explicit Respostas(QString letras) : m_letras(std::move(letras)) { platform::setPromptService(this); }
    ~Respostas() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &texto, platform::PromptIcon) override
    {
        mostra(texto);
        ponto();
    }
    bool question(const QString &, const QString &texto, bool, platform::PromptIcon) override
    {
        mostra(texto);
        ponto();
        if (!m_letras.isEmpty() && m_letras.front() == u'K')
            std::raise(SIGKILL);
        if (m_letras == QLatin1String("A")) {   // never takes another run's competence over
            ponto();
            return !texto.contains(QStringLiteral("em outro terminal"));
        }
        const bool sim = m_letras.isEmpty() || m_letras.front() != u'N';
        if (!m_letras.isEmpty())
            m_letras.remove(0, 1);
        ponto();
        return sim;
    }

private:
    static void mostra(const QString &texto)
    {
        if (estacao.isEmpty())
            return;
        std::printf("mensagem: %s\n", qPrintable(QString(texto).replace(u'\n', u' ')));
        std::fflush(stdout);
    }
    QString m_letras;
};

QString caminhoBanco(const QString &pasta) { return QDir(pasta).filePath(QStringLiteral("CORTE.FDB")); }
QString pastaSaida(const QString &pasta, const QString &de = QString())
{
    const QString saida = de.isEmpty() ? QStringLiteral("saida") : QStringLiteral("saida-") + de;
    return QDir(pasta).filePath(saida + QStringLiteral("/057/PAAAA/032023"));
}

void conecta(platform::Database &db, const QString &pasta)
{
    const QString servidor = qEnvironmentVariable("VARNEO_CORTE_SERVIDOR");
    if (!servidor.isEmpty()) {
        const auto s = testing_support::ServidorTeste::daPasta(servidor);
        if (!s)
            throw VarneoError(QStringLiteral("servidor de teste ausente em ") + servidor);
        db.configure(s->conexao(caminhoBanco(pasta)));
        return;
    }
    platform::ConnectionSettings s;
    s.database = caminhoBanco(pasta);
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
}

// A run started with the others: connected, it waits for the start.
void aguardaLargada(platform::Database &db)
{
    if (qEnvironmentVariableIsEmpty("VARNEO_CORTE_LARGADA"))
        return;
    db.open();
    std::printf("pronta\n");
    std::fflush(stdout);
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin))
        return;
}

void prepara(const QString &pasta, const QString &modelo)
{
    QDir().mkpath(pasta);
    platform::Database db(QStringLiteral("corte"));
    if (modelo.isEmpty()) {
        schema::createDatabase(db, caminhoBanco(pasta), schema::Content::Structure);
    } else {
        if (!QFile::copy(modelo, caminhoBanco(pasta)))
            throw VarneoError(QStringLiteral("não foi possível copiar ") + modelo);
        QFile::setPermissions(caminhoBanco(pasta), QFile::ReadOwner | QFile::WriteOwner);
        conecta(db, pasta);
    }
    for (const char *sql : {
             "INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (1, 'Prefeitura', 1)",
             "INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (2, 'Câmara', 2)",
             "INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE) VALUES ('002023', '1')",
             "INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_GRUPO_FONTE) VALUES ('002023', '1')",
             "INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO) VALUES (1, 1)",
             "INSERT INTO SIM_FP958 (FP_COMPETENCIA, GOVERNO) VALUES ('032023', 1)",
             "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('022023', '000', 'S', 1)",
         })
        db.exec(QString::fromUtf8(sql));
}

SimContexto contexto(const QString &pasta)
{
    SimContexto ctx;
    ctx.CodigoMunicipio = QStringLiteral("057");
    ctx.PastaSaida = pastaSaida(pasta, estacao);
    ctx.NomeMunicipio = QStringLiteral("Cidade");
    ctx.Competencia = kCompetencia;
    ctx.Exercicio = 2023;
    ctx.GovernoAtual = 1;
    ctx.TipoGovernoSim = 1;
    ctx.TipoEntidadeSim = 1;
    ctx.CodigoEntidadeSim = QStringLiteral("PAAAA");
    ctx.processaEventos = ponto;
    ctx.mostraStatus = [](const QString &texto) {
        ponto();
        pausaNoStatus(texto);
    };
    ctx.mostraProgressoItens = [](int) { ponto(); };
    return ctx;
}

// Every writer of the run as a double; the neighbouring services as no-ops
// (the expense-balance file as a writer too, it goes into the archive).
void registraEscritores(RegistroEscritoresSim &registro, SimContexto &ctx, platform::Database &db)
{
    const CondicoesOrdemSim c = CondicoesOrdemSimDe(ctx, db, QStringLiteral("N"));
    QStringList botoes = BotoesDaOrdem(OrdemEscritoresSiafic(c)) + BotoesDaOrdem(OrdemBalancetesSiafic(c));
    botoes.removeDuplicates();
    botoes << ServicoBalanceteDespesaSim;
    for (int i = 0; i < botoes.size(); ++i) {
        const QString prefixo = QString(QChar(u'A' + i / 26)) + QChar(u'A' + i % 26);
        const QString codigo = QString::number(101 + i);
        registro.registra(botoes[i], [prefixo, codigo](SimContexto &c, platform::Database &d) {
            // As the record-writer frame: one transaction, committed only
            // while the run still holds the competence.
            platform::Transaction transacao(d);
            pausa();
            ponto();
            const QString arquivo = NomeArquivoSim(prefixo, c.Competencia, QStringLiteral("DCD"));
            d.exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_SUB_ELEMENTO, NE_COMPETENCIA, GOVERNO) "
                                  "VALUES (:C, :M, :G)"),
                   {{"C", codigo}, {"M", c.Competencia}, {"G", c.GovernoAtual}});
            ponto();
            c.LinhasArquivoSim = QStringList{QStringLiteral("\"%1\",\"057\"").arg(codigo)};
            GravaArquivoSim(c, d, codigo, arquivo, prefixo, QStringLiteral("A"), QStringLiteral("1"), 1,
                            c.GovernoAtual, Currency::fromInteger(10));
            ponto();
            if (c.confereMarca)
                c.confereMarca(d);
            transacao.commit();
        });
    }
    registro.registra(ServicoVerificadorSim, [](SimContexto &, platform::Database &) { ponto(); });
    registro.registra(ServicoBalanceteReceitaSim, [](SimContexto &, platform::Database &) { ponto(); });
}

SimFimGeracao gera(const QString &pasta, const QString &respostas)
{
    qputenv("VARNEO_ROOT",
            QDir(pasta).filePath(estacao.isEmpty() ? QStringLiteral("raiz") : QStringLiteral("raiz-") + estacao)
                .toLocal8Bit());
    platform::Database db(QStringLiteral("corte"));
    conecta(db, pasta);
    aguardaLargada(db);
    SimContexto ctx = contexto(pasta);
    RegistroEscritoresSim registro;
    registraEscritores(registro, ctx, db);
    SimOpcoesGeracao opcoes;
    opcoes.escritores = &registro;
    opcoes.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL");
    opcoes.data = QDate(2023, 4, 5);
    SimJanelaGeracao janela;
    janela.relatorioErros = [](int) { ponto(); };
    janela.conferencia = [](const platform::report::PreparedReport &) { ponto(); };
    janela.abrePasta = [](const QString &) { ponto(); };
    janela.titulo = [](const QString &) { ponto(); };
    Respostas prompt(respostas);
    return GeraSimSiafic(ctx, db, opcoes, janela);
}

const char *nomeDoFim(SimFimGeracao fim)
{
    switch (fim) {
    case SimFimGeracao::JaEmGeracao: return "ja-em-geracao";
    case SimFimGeracao::Parada: return "parada";
    case SimFimGeracao::ApenasConferencia: return "conferencia";
    case SimFimGeracao::Bloqueada: return "bloqueada";
    case SimFimGeracao::Removida: return "removida";
    case SimFimGeracao::Mantida: return "mantida";
    case SimFimGeracao::ComErros: return "com-erros";
    }
    return "?";
}

bool falha(const QString &texto)
{
    std::fprintf(stderr, "FALHA: %s\n", qPrintable(texto));
    return false;
}

// The archive holds exactly the block files of the folder, byte for byte,
// and no unfinished archive is left beside it.
bool arquivoCompleto(const QString &pasta)
{
    const QDir saida(pastaSaida(pasta, estacao));
    const QStringList blocos = saida.entryList({QStringLiteral("*.DCD")}, QDir::Files, QDir::Name);
    const QStringList temporarios = saida.entryList({QStringLiteral("*.zip.*")}, QDir::Files | QDir::Hidden);
    if (!temporarios.isEmpty())
        return falha(QStringLiteral("arquivo temporário deixado: ") + temporarios.join(u' '));
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(saida.filePath(kArquivo)).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!z)
        return falha(QStringLiteral("competência bloqueada sem o arquivo ") + kArquivo);
    QStringList entradas;
    bool iguais = true;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        const QString nome = QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
        entradas << nome;
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray conteudo(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        const bool lido = f && zip_fread(f, conteudo.data(), st.size) == zip_int64_t(st.size);
        if (f)
            zip_fclose(f);
        QFile bloco(saida.filePath(nome));
        iguais = iguais && lido && bloco.open(QIODevice::ReadOnly) && bloco.readAll() == conteudo;
    }
    zip_discard(z);
    entradas.sort();
    if (blocos.isEmpty() || entradas != blocos)
        return falha(QStringLiteral("arquivo com %1 de %2 blocos").arg(entradas.size()).arg(blocos.size()));
    if (!iguais)
        return falha(QStringLiteral("conteúdo do arquivo difere dos blocos"));
    return true;
}

int conta(platform::Database &db, const char *sql)
{
    return db.scalar(QString::fromUtf8(sql), {{"M", kCompetencia}}).toInt();
}

bool verifica(const QString &pasta)
{
    SimEstadoMarca estado;
    {
        platform::Database db(QStringLiteral("verifica"));
        conecta(db, pasta);
        estado = SimLeMarca(db, kCompetencia, 1);
        if (estado == SimEstadoMarca::Bloqueada) {
            std::printf("bloqueada\n");
            // One run's rows: each writer's history row and register row once.
            const int repetidos = conta(db, "SELECT COUNT(*) - COUNT(DISTINCT NE_SUB_ELEMENTO) FROM SIM_NE601 "
                                            "WHERE NE_COMPETENCIA = :M");
            const int registros = conta(db, "SELECT COUNT(*) - COUNT(DISTINCT CODARQ) FROM SIM_ARQUIVOS "
                                            "WHERE MESANO = :M");
            if (repetidos > 0 || registros > 0)
                return falha(QStringLiteral("competência bloqueada com %1 linhas de histórico e %2 de registro "
                                            "repetidas")
                                 .arg(repetidos)
                                 .arg(registros));
            return arquivoCompleto(pasta);
        }
        if (estado == SimEstadoMarca::Livre) {
            const int historico = conta(db, "SELECT COUNT(*) FROM SIM_NE601 WHERE NE_COMPETENCIA = :M");
            const int registro = conta(db, "SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = :M");
            if (historico > 0 || registro > 0)
                return falha(QStringLiteral("competência sem marca com %1 linhas de histórico e %2 de registro")
                                 .arg(historico)
                                 .arg(registro));
        }
    }
    std::printf("%s: ", estado == SimEstadoMarca::Livre ? "livre" : "em processamento");
    pontoDoCorte = 0;
    const SimFimGeracao fim = gera(pasta, QString());
    std::printf("nova geração %s\n", nomeDoFim(fim));
    if (fim != SimFimGeracao::Bloqueada)
        return falha(QStringLiteral("a nova geração não chegou ao bloqueio"));
    return arquivoCompleto(pasta);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: sim_corte <pasta> prepara|gera [respostas [estacao [P]]]|verifica [estacao]\n");
        return 2;
    }
    const QString pasta = args[1];
    const QString acao = args[2];
    try {
        if (acao == QLatin1String("prepara")) {
            prepara(pasta, args.value(3));
            return 0;
        }
        if (acao == QLatin1String("gera")) {
            pontoDoCorte = qEnvironmentVariableIntValue("VARNEO_CORTE");
            pausaNoPonto = qEnvironmentVariableIntValue("VARNEO_CORTE_PAUSA");
            estacao = args.value(4);
            pausaNoEscritor = args.value(5).toInt();
            pausaNoTexto = qEnvironmentVariable("VARNEO_CORTE_PAUSA_TEXTO");
            if (qEnvironmentVariableIsSet("VARNEO_CORTE_PAUSA_VEZ"))
                pausaNaVez = qEnvironmentVariableIntValue("VARNEO_CORTE_PAUSA_VEZ");
            const SimFimGeracao fim = gera(pasta, args.value(3));
            std::printf("%lld pontos, %s\n", pontos, nomeDoFim(fim));
            return 0;
        }
        if (acao == QLatin1String("verifica")) {
            estacao = args.value(3);
            return verifica(pasta) ? 0 : 1;
        }
    } catch (const VarneoError &e) {
        std::fprintf(stderr, "erro: %s\n", qPrintable(e.message()));
        return 3;
    }
    std::fprintf(stderr, "ação desconhecida: %s\n", qPrintable(acao));
    return 2;
}
