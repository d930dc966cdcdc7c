// Government programmes.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"

namespace registries {

// Describes the PROGRAMAS registry as data and builds the window that runs on it. The description
// holds the listing, the edit fields, the checks on a row and the look-up that protects a
// programme still in use. It is built once, on the first call, and the windows share that one
// constant object by reference. The general window class does the work, so behaviour is changed
// here mostly by changing a value of the description.
const DescricaoCadastro &DescricaoProgramasGoverno()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TProgramasGoverno");
        d.titulo = QStringLiteral("Programas de Governo");
        d.tabela = QStringLiteral("PROGRAMAS");
        d.sqlBase = QStringLiteral("SELECT * FROM PROGRAMAS");
        d.chave = QStringLiteral("PROCODIGO");
        d.grupoDireitos = QStringLiteral("Programas de Governo");
        d.camposBusca = {{QStringLiteral("Programa"), QStringLiteral("PRONOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("PROCODIGO")}};
        // The programme's function and sub-function are shown beside it.
        d.grade = {{QStringLiteral("PROCODFUNCAO"), QString::fromUtf8("Função"), {}},
                   {QStringLiteral("PROCODSUBFUNCAO"), QString::fromUtf8("SubFunção"), {}},
                   {QStringLiteral("PROCODIGO"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("PRONOME"), QStringLiteral("Programa"), {}},
                   {QStringLiteral("PROTIPOOPRCAMENTO"), QString::fromUtf8("Orçamento"), {}}};
        CampoEdicao codigo{QStringLiteral("PROCODIGO"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        // The key is typed by the user, in step with RegraChave::Digitada below. Its width of four
        // is given twice, here in zeros and again in CompletaZeros, and the two have to change
        // together.
        codigo.chaveDigitada = true;
        codigo.soDigitos = true;
        codigo.maiusculas = true;
        codigo.zeros = 4;
        d.edicao = {codigo,
                    {QStringLiteral("PRONOME"), QStringLiteral("Programa:"), CampoEdicao::Texto},
                    {QStringLiteral("PROOBEJETO"), QStringLiteral("Obejeto"), CampoEdicao::Memo}};
        d.obrigatorios = {{QStringLiteral("PROCODIGO"), {}}, {QStringLiteral("PRONOME"), {}}};
        // A new programme is fiscal; an edit keeps the stored sphere.
        d.valoresNovos = {{QStringLiteral("PROTIPOOPRCAMENTO"), 1}};
        d.focoInsercao = QStringLiteral("PROCODIGO");
        d.focoEdicao = QStringLiteral("PRONOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Programa de Governo?");
        // The order counts: the uniqueness query compares with the stored four-digit form, so a
        // typed "12" has to become "0012" before it can match an existing row.
        d.checagens = {
            ExigePreenchido(QStringLiteral("PROCODIGO"), QString::fromUtf8("Preencha o campo Código")),
            ExigePreenchido(QStringLiteral("PRONOME"), QStringLiteral("Preencha o campo Programa de Governo")),
            CompletaZeros(QStringLiteral("PROCODIGO"), 4),
            CodigoUnico(QStringLiteral("PROCODIGO"), QStringLiteral("SELECT PROCODIGO FROM PROGRAMAS WHERE PROCODIGO = :PARAM1"),
                        QString::fromUtf8("Código já existente"), true)};
        d.regraChave = RegraChave::Digitada;
        d.escolheAposSalvar = false;   // a picker stays open after a save
        // PRJPROGRAMA holds a programme's code, so a single project naming it is enough to block
        // the delete; FIRST(1) ends the search there.
        d.dependencias = {{QStringLiteral("SELECT FIRST(1) PRJPROGRAMA FROM PROJETOSATIVIDADES WHERE PRJPROGRAMA = :PARAM1"),
                           MensagemDependencia, {}, QStringLiteral("btnincluir")}};
        return d;
    }();
    return d;
}

TCadastroBase *CriaProgramasGoverno(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoProgramasGoverno(), principal.NomeEntidade);
    // After a delete the focus goes to btnincluir.
    janela->dados().afterDelete = [janela] {
        // The buttons are brought up to date first, so that the test below sees their state after
        // the delete. isVisible is also false while the window itself is not shown, and the focus
        // is then left alone.
        janela->atualizaBotoes();
        if (janela->btnincluir->isVisible())
            janela->btnincluir->setFocus();
    };
    return janela;
}

}
