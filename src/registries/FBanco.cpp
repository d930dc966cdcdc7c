// Banks and agencies.
#include "ListagemCadastro.h"
#include "RelatorioAgencias.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace registries {

// Built on the first call and kept until the program ends, so references to it stay valid and each
// window of banks shares the same description.
const DescricaoCadastro &DescricaoBanco()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TBanco");
        d.titulo = QStringLiteral("Bancos");
        d.tabela = QStringLiteral("BANCO");
        d.sqlBase = QStringLiteral("SELECT * FROM BANCO");
        d.chave = QStringLiteral("BANCOD");
        d.grupoDireitos = QStringLiteral("Bancos");
        d.camposBusca = {{QStringLiteral("Banco"), QStringLiteral("BANNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("BANCOD")}};
        d.grade = {{QStringLiteral("BANCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("BANNOME"), QStringLiteral("Banco"), {}}};
        d.edicao = {{QStringLiteral("BANCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro},
                    {QStringLiteral("BANNOME"), QStringLiteral("Banco:"), CampoEdicao::Texto}};
        // Only the code is listed here; a missing name is caught by ExigePreenchido below, which
        // has its own message.
        d.obrigatorios = {{QStringLiteral("BANCOD"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("BANCOD");
        d.perguntaExcluir = QStringLiteral("Excluir Banco?");
        // CodigoUnico relies on its statement returning a row when the code is taken: with a bank
        // 33 stored, a new bank typed as 33 finds that row and is refused.
        d.checagens = {ExigePreenchido(QStringLiteral("BANNOME"), QStringLiteral("Preencha o campo Banco")),
                       CodigoUnico(QStringLiteral("BANCOD"), QStringLiteral("SELECT BANCOD FROM BANCO WHERE BANCOD = :PARAM1"),
                                   QString::fromUtf8("Código já existente"), false, true)};
        // The procedure supplies the code of a new bank, yet BANCOD is a visible edit that also
        // gets the focus. The user can therefore type another code, which is why this registry
        // needs the uniqueness check above.
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_BANCO_ID");
        d.geradorAjuste = QStringLiteral("GEN_BANCO_ID");
        // After a save only the focus moves (to btnincluir).
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        // One agency is enough to refuse the delete, so FIRST(1) stops the search at the first row
        // found. :PARAM1 stands for the code of the bank to be deleted.
        d.dependencias = {{QStringLiteral("SELECT FIRST(1) AGEBANCO FROM AGENCIA WHERE AGEBANCO = :PARAM1"),
                           QString::fromUtf8("Existem Agências que dependem deste Banco. Exclusão negada.")}};
        // Prints the rows of the window's own data set, unlike the agency report below, which is
        // handed only connection settings and the entity's name.
        d.imprime = [](ContextoCadastro &ctx) {
            ImprimeListagem(ctx.dados, QString::fromUtf8("Relatório de Bancos"),
                            {{QStringLiteral("BANCOD"), QStringLiteral("Codigo"), 25, false},
                             {QStringLiteral("BANNOME"), QStringLiteral("Descricao"), 120, true}},
                            ctx.nomeEntidade);
        };
        return d;
    }();
    return d;
}

namespace {
// Used both by the bank look-up and by the check before saving, so the name box and the check
// agree on which codes exist. BANNOME must stay the first column, because EditConsulta shows that
// one as the name. The constant is set during program start-up, so DescricaoAgencia must not be
// called from another file's static initialisation.
const QString SqlNomeBanco = QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = :PARAM1");
}

// Agencies follow the pattern of the banks with two differences: the key is hidden from the user,
// and AGEBANCO refers to a row of BANCO, which brings in a look-up and an existence check.
const DescricaoCadastro &DescricaoAgencia()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TAgencia");
        d.titulo = QString::fromUtf8("Agencias Bancárias");
        d.tabela = QStringLiteral("AGENCIA");
        d.sqlBase = QStringLiteral("SELECT * FROM AGENCIA");
        d.chave = QStringLiteral("AGECOD");
        d.grupoDireitos = QString::fromUtf8("Agências Bancárias");
        d.camposBusca = {{QString::fromUtf8("Agência"), QStringLiteral("AGENOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("AGECOD")}};
        d.grade = {{QStringLiteral("AGECOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("AGENOME"), QString::fromUtf8("Agência"), {}},
                   {QStringLiteral("AGENUMERO"), QString::fromUtf8("Número"), {}},
                   {QStringLiteral("AGEDV"), QStringLiteral("DV"), {}}};
        // Edits that need a further flag are built as variables first, since the braces in the
        // list below set only column, caption and kind. The key is hidden because
        // SP_GEN_AGENCIA_ID supplies it; as nobody types it, there is no CodigoUnico among the
        // checks.
        CampoEdicao codigo{QStringLiteral("AGECOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        codigo.oculto = true;
        CampoEdicao telefone{QStringLiteral("AGETELEFONE"), QStringLiteral("Telefone:"), CampoEdicao::Texto};
        telefone.maiusculas = true;
        d.edicao = {{QStringLiteral("AGEBANCO"), QStringLiteral("Banco:"), CampoEdicao::Inteiro},
                    {QStringLiteral("AGENOME"), QString::fromUtf8("Agência:"), CampoEdicao::Texto},
                    {QStringLiteral("AGENUMERO"), QString::fromUtf8("Número:"), CampoEdicao::Inteiro},
                    {QStringLiteral("AGEDV"), QStringLiteral("DV:"), CampoEdicao::Texto},
                    {QStringLiteral("AGECONTATO"), QStringLiteral("Contato:"), CampoEdicao::Texto},
                    {QStringLiteral("AGEENDERECO"), QString::fromUtf8("Endereço:"), CampoEdicao::Texto},
                    telefone,
                    codigo};
        // AGECOD is required although it is hidden: its value has to come from the key procedure,
        // not from the user.
        d.obrigatorios = {{QStringLiteral("AGECOD"), {}}, {QStringLiteral("AGENOME"), {}},
                          {QStringLiteral("AGENUMERO"), {}}, {QStringLiteral("AGEDV"), {}},
                          {QStringLiteral("AGEBANCO"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("AGEBANCO");
        d.perguntaExcluir = QString::fromUtf8("Excluir Agência?");
        // The first three checks ask only for a value. The bank is tested with SqlNomeBanco, so a
        // code that is filled in but matches no bank is refused with the same message as an empty
        // one.
        d.checagens = {ExigePreenchido(QStringLiteral("AGENOME"), QString::fromUtf8("Preencha o campo Agência")),
                       ExigePreenchido(QStringLiteral("AGENUMERO"), QString::fromUtf8("Preencha o campo Número")),
                       ExigePreenchido(QStringLiteral("AGEDV"), QStringLiteral("Preencha o campo DV")),
                       ExisteNaConsulta(QStringLiteral("AGEBANCO"), SqlNomeBanco, QStringLiteral("Preencha o campo Banco"), true)};
        // The bank box: the name follows the typed code; the look-up button
        // and Enter in the empty box open the bank picker.
        d.consultas = {NovaConsulta(QStringLiteral("AGEBANCO"), QStringLiteral("Banco"), SqlNomeBanco,
                                    QStringLiteral("TBanco"), 0, false, true)};
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_AGENCIA_ID");
        d.geradorAjuste = QStringLiteral("GEN_AGENCIA_ID");
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        // The chain goes one step further here: accounts hold back the delete of an agency, as
        // agencies hold back that of a bank.
        d.dependencias = {{QStringLiteral("SELECT FIRST(1) CONAGENCIA FROM CONTA WHERE CONAGENCIA = :PARAM1"),
                           QString::fromUtf8("Existem Contas que dependem desta Agência. Exclusão negada.")}};
        // Not the window's list: every bank and agency of the reports' database.
        d.imprime = [](ContextoCadastro &ctx) { ImprimeAgencias(ctx.db.settings(), ctx.nomeEntidade); };
        return d;
    }();
    return d;
}

namespace {

// Shared by the two functions below, which differ only in the description. No parent is set here,
// so the caller takes over the window with the pointer. d is one of the static descriptions above
// and stays valid as long as the window exists.
TCadastroBase *cria(platform::MainWindow &principal, const DescricaoCadastro &d)
{
    return new TCadastroBase(principal.SQLConnection1, d, principal.NomeEntidade);
}

}

TCadastroBase *CriaBanco(platform::MainWindow &principal)
{
    return cria(principal, DescricaoBanco());
}

TCadastroBase *CriaAgencia(platform::MainWindow &principal)
{
    return cria(principal, DescricaoAgencia());
}

}
