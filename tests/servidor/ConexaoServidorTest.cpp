// The program on a database served over TCP: the login, a refused
// connection, backup and restore through the server, and the monthly run of
// a generated month, whose files equal those of the same month run embedded.
#include "Estacoes.h"

#include "app/FPrincipal.h"
#include "app/FSelEntidade.h"
#include "app/Programa.h"
#include "app/uConfiguraBanco.h"
#include "demo/GeradorMesSim.h"
#include "platform/DatabaseServices.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "platform/UserAccess.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimMarcas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <zip.h>

using namespace servidor_testes;
using testing_support::ScriptedPrompt;
using testing_support::TempRoot;

namespace {

struct CustoMinimo {
    CustoMinimo() { platform::useraccess::setMinimalHashCost(true); }
    ~CustoMinimo() { platform::useraccess::setMinimalHashCost(false); }
};

// The login dialog on a served database whose settings file the test writes.
class LoginNoServidor : public ::testing::Test {
protected:
    LoginNoServidor()
    {
        m_banco.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) "
                                         "VALUES (1, 'PREFEITURA DO SERVIDOR', 2026)"));
        m_banco.db().close();
        m_principal = std::make_unique<TPrincipal>(QStringList{QStringLiteral("-dev")});
        DefineEncerramento([] {});
    }
    ~LoginNoServidor() override
    {
        m_principal->SQLConnection1.close();
        DefineEncerramento(nullptr);
    }
    void configura(const QString &database, const QString &usuario, const QString &senha)
    {
        const QByteArray ini = "[EntidadeAtual]\r\nNome=CONFIGURACAO\r\n[varneoCon]\r\nDriverName=Interbase\r\nDatabase="
                               + database.toUtf8() + "\r\nUser_Name=" + usuario.toUtf8()
                               + "\r\nPassword=" + senha.toUtf8()
                               + "\r\n[UserControl]\r\nSenhaInicialADM=Adm#2026\r\n"
                                 "[Desenvolvimento]\r\nExecutavel=nenhum-processo-assim\r\n";
        m_root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), ini);
    }
    // Types the program's own login and presses OK.
    void entra(TSelEntidade &dialogo)
    {
        dialogo.edtSenha->setText(QStringLiteral("Adm#2026"));
        dialogo.btnOK->click();
    }
    QString endereco() const { return servidor().endereco(m_banco.caminho()); }

    CustoMinimo m_custo;
    TempRoot m_root;
    BancoServido m_banco{schema::Content::Structure};
    ScriptedPrompt m_prompt;
    std::unique_ptr<TPrincipal> m_principal;
};

} // namespace

// The database account of the settings is the server's to check: a wrong
// password and a user without rights on the database each end in the
// standard error box with the server's refusal, the dialog open and nothing
// loaded; the right settings, written meanwhile, log in at the next OK.
TEST_F(LoginNoServidor, ContaRecusadaPeloServidorEDepoisAceita)
{
    const struct {
        const char *caso;
        QString usuario;
        QString senha;
        const char *recusa;
    } casos[] = {
        {"senha errada", servidor().usuario, servidor().senha + QStringLiteral("x"), "password"},
        {"usuário sem direitos", servidor().restrito, servidor().senhaRestrito, "no permission"},
    };
    for (const auto &c : casos) {
        configura(endereco(), c.usuario, c.senha);
        TSelEntidade dialogo(*m_principal);
        dialogo.show();
        const int antes = int(m_prompt.texts().size());
        entra(dialogo);
        EXPECT_TRUE(dialogo.isVisible()) << c.caso;
        EXPECT_NE(dialogo.SituacaoLogin, 1) << c.caso;
        EXPECT_TRUE(m_principal->NomeEntidade.isEmpty()) << c.caso;
        ASSERT_EQ(m_prompt.texts().size(), antes + 1) << c.caso;
        const QString mensagem = m_prompt.texts().last();
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(c.recusa), Qt::CaseInsensitive))
            << c.caso << ": " << mensagem.toStdString();
        EXPECT_FALSE(mensagem.contains(c.senha)) << c.caso;

        configura(endereco(), servidor().usuario, servidor().senha);
        entra(dialogo);
        EXPECT_EQ(dialogo.SituacaoLogin, 1) << c.caso << ": " << m_prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(m_principal->NomeEntidade, QStringLiteral("PREFEITURA DO SERVIDOR")) << c.caso;
        m_principal->NomeEntidade.clear();
        m_principal->SQLConnection1.close();
    }
}

// No server on the settings' port: the standard error box says the server
// could not be reached, naming the database; once a server answers on that
// port the same dialog logs in, without restarting the program.
TEST_F(LoginNoServidor, ServidorForaDoArEDepoisDeVolta)
{
    const int porta = portaLivre();
    ASSERT_GT(porta, 0);
    ServidorProprio proprio(porta);
    configura(proprio.endereco(m_banco.caminho()), servidor().usuario, servidor().senha);
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    entra(dialogo);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_NE(dialogo.SituacaoLogin, 1);
    ASSERT_EQ(m_prompt.texts().size(), 1);
    const QString mensagem = m_prompt.texts().last();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível conectar ao servidor do banco de dados ")
                                    + proprio.endereco(m_banco.caminho())))
        << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains(servidor().senha));

    ASSERT_TRUE(proprio.inicia()) << proprio.saida().toStdString();
    entra(dialogo);
    EXPECT_EQ(dialogo.SituacaoLogin, 1) << m_prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(m_principal->NomeEntidade, QStringLiteral("PREFEITURA DO SERVIDOR"));
    m_principal->SQLConnection1.close();
}

// A backup made through the server's services restores, through them too,
// into a new database with the same rows; a wrong password is refused.
TEST(ServicosNoServidor, CopiaERestauracaoPeloServidor)
{
    BancoServido banco(schema::Content::Structure);
    banco.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (41, 'BANCO DA CÓPIA')"));
    banco.db().close();
    QTemporaryDir pasta;
    const QString copia = pasta.filePath(QStringLiteral("COPIA.FBK"));
    QStringList linhas;
    platform::backupDatabase(banco.db().settings(), copia, [&](const QString &l) { linhas << l; });
    EXPECT_GT(QFileInfo(copia).size(), 0);
    EXPECT_FALSE(linhas.isEmpty());

    const QString restaurado = pasta.filePath(QStringLiteral("RESTAURADO.FDB"));
    platform::restoreDatabase(copia, servidor().conexao(restaurado));
    platform::Database outro(QStringLiteral("restaurado"));
    outro.configure(servidor().conexao(restaurado));
    EXPECT_EQ(outro.scalar(QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = 41")).toString(),
              QStringLiteral("BANCO DA CÓPIA"));
    outro.close();

    platform::ConnectionSettings errada = banco.db().settings();
    errada.password += QStringLiteral("x");
    EXPECT_THROW(platform::backupDatabase(errada, pasta.filePath(QStringLiteral("OUTRA.FBK"))), DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("OUTRA.FBK"))));
}

namespace {

// Answers Yes to every question.
class RespondeSim : public platform::PromptService {
public:
    RespondeSim() { platform::setPromptService(this); }
    ~RespondeSim() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &text, platform::PromptIcon) override { textos << text; }
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        textos << text;
        return true;
    }
    QStringList textos;
};

// The entries of an archive, by name.
std::map<QString, QByteArray> entradas(const QString &caminho)
{
    std::map<QString, QByteArray> r;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CHECKCONS | ZIP_RDONLY, &erro);
    if (!z)
        return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray dados(qsizetype(st.size), '\0');
        if (zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0)) {
            zip_fread(f, dados.data(), st.size);
            zip_fclose(f);
        }
        r[QString::fromUtf8(st.name)] = dados;
    }
    zip_discard(z);
    return r;
}

// Every file under a folder, by relative path (archives by their entries).
std::map<QString, QByteArray> arquivos(const QString &pasta)
{
    std::map<QString, QByteArray> r;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString nome = QDir(pasta).relativeFilePath(caminho);
        if (caminho.endsWith(QStringLiteral(".zip"))) {
            for (const auto &[entrada, dados] : entradas(caminho))
                r[nome + u'/' + entrada] = dados;
        } else {
            QFile f(caminho);
            f.open(QIODevice::ReadOnly);
            r[nome] = f.readAll();
        }
    }
    return r;
}

SimFimGeracao geraMes(platform::Database &db, const GeradorMesSim &g, const QString &saida, QStringList &textos)
{
    SimContexto ctx = ContextoMesSim(db, g, saida);
    platform::report::setPreview([](const platform::report::PreparedReport &) {});
    RespondeSim respostas;
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    const SimFimGeracao fim = GeraSimSiafic(ctx, db, SimOpcoesGeracao{}, janela);
    platform::report::setPreview({});
    // The output folder, named in some texts, is each run's own.
    textos = respostas.textos.replaceInStrings(QDir(saida).absolutePath(), QStringLiteral("<saida>"));
    return fim;
}

} // namespace

// The generated month, run per governo over the server, ends locked and
// writes the same files and archive, byte for byte, as the same month run
// with the embedded engine.
TEST(MesNoServidor, AGeracaoMensalPeloServidorIgualaAEmbutida)
{
    TempRoot raiz;
    testing_support::TempDatabase embutido(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = 30;
    GeraMesSim(embutido.db(), g);
    embutido.db().close();
    QTemporaryDir pasta;
    const QString servido = pasta.filePath(QStringLiteral("SERVIDO.FDB"));
    ASSERT_TRUE(QFile::copy(embutido.path(), servido));

    QStringList textosEmbutido;
    const SimFimGeracao fimEmbutido
        = geraMes(embutido.db(), g, pasta.filePath(QStringLiteral("embutido/032023")), textosEmbutido);
    embutido.db().close();
    EXPECT_EQ(fimEmbutido, SimFimGeracao::Bloqueada) << textosEmbutido.join(u'\n').toStdString();

    platform::Database db(QStringLiteral("mes_servidor"));
    db.configure(servidor().conexao(servido));
    QStringList textosServidor;
    const SimFimGeracao fimServidor = geraMes(db, g, pasta.filePath(QStringLiteral("servidor/032023")), textosServidor);
    EXPECT_EQ(fimServidor, SimFimGeracao::Bloqueada) << textosServidor.join(u'\n').toStdString();
    EXPECT_EQ(SimLeMarca(db, QStringLiteral("032023"), 1), SimEstadoMarca::Bloqueada);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'")).toInt(), 0);
    db.close();
    EXPECT_EQ(textosServidor, textosEmbutido);

    const auto doEmbutido = arquivos(pasta.filePath(QStringLiteral("embutido")));
    const auto doServidor = arquivos(pasta.filePath(QStringLiteral("servidor")));
    EXPECT_GT(doEmbutido.size(), 10u);
    std::vector<QString> nomesE, nomesS;
    for (const auto &[nome, dados] : doEmbutido)
        nomesE.push_back(nome);
    for (const auto &[nome, dados] : doServidor)
        nomesS.push_back(nome);
    ASSERT_EQ(nomesS, nomesE);
    for (const auto &[nome, dados] : doEmbutido)
        EXPECT_EQ(doServidor.at(nome), dados) << nome.toStdString();
}
