/*
 * Connects the registry windows to the shell at program start: RegistraModuloCadastros installs
 * the rights adapter, registers a window factory under each class name and then declares the
 * buttons under rights. The adapter is four callbacks that pass the registries' questions about
 * rights to the main window's UserControl1, so the windows themselves need not know that layer.
 * The descriptions listed here supply the names, groups and titles for the declaration. The
 * adapter must be in place before the declaration, which goes through it.
 */
#include "ModuloCadastros.h"

#include "FPlanoContasUnico.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/UserAccess.h"

namespace registries {

std::vector<const DescricaoCadastro *> DescricoesCadastros()
{
    // Holds the addresses of the descriptions that the functions return by reference, so a caller
    // must not delete them. The rights are declared in this order, and a description left out here
    // gets no button declared.
    return {&DescricaoEntidade(),         &DescricaoHistoricoPadrao(), &DescricaoTpUnidadesAdministrativa(),
            &DescricaoUnidadeFederativa(), &DescricaoCidade(),         &DescricaoBanco(),
            &DescricaoAgencia(),           &DescricaoUnidadeGestora(), &DescricaoOrgaos(),
            &DescricaoUnidadesOrcamentarias(), &DescricaoFuncoes(),    &DescricaoSubFuncoes(),
            &DescricaoProgramasGoverno(),  &DescricaoProjetosAtividades(), &DescricaoGestor(),
            &DescricaoNaturezaReceita(),   &DescricaoCatEcoReceita(),  &DescricaoOrigemNaturezaReceita(),
            &DescricaoCatEcoDespeza(),     &DescricaoGrupoNaturezaReceita(), &DescricaoModalidadeAplicacaoDespeza(),
            &DescricaoElementosDespesa(),  &DescricaoTipoFonteRecurso(), &DescricaoFontesRecurso(),
            &DescricaoNaturezaDespesa(),   &DescricaoConta(),          &DescricaoPessoa(),
            &DescricaoPlanoContasUnico(),  &DescricaoContasExtraOrcamentarias()};
}

}

namespace {

// The registry windows' rights go through the main window's user-access layer.
registries::AdaptadorDireitos AdaptadorDoControleDeAcesso()
{
    // The callbacks look up the main window at each call instead of keeping it, so the adapter can
    // be installed before that window exists.
    registries::AdaptadorDireitos d;
    d.declara = [](const QString &janela, const QString &grupo, const QStringList &botoes, const QString &titulo) {
        QList<platform::ButtonRight> lista;
        // The description names the buttons only by object name; each is paired here with its
        // caption for the rights layer.
        for (const QString &nome : botoes)
            lista.append({nome, registries::LegendaBotaoCadastro(nome)});
        // A static call, unlike the other callbacks: declaring buttons needs no main window, so it
        // also works at program start.
        platform::UserAccess::declareButtons(janela, grupo, lista, titulo);
    };
    d.vincula = [](QWidget *janela, const QString &nomeJanela) {
        if (!platform::mainWindow())
            return;
        platform::mainWindow()->UserControl1.bindWindow(janela, nomeJanela);
        // The signal reports one window at a time to all listeners, hence the comparison before
        // refreshing. Passing janela as the context object ends the connection when that window is
        // destroyed. The cast requires that only a TCadastroBase is ever bound, as
        // TCadastroBase::aplicaDireitos does by passing itself.
        QObject::connect(&platform::mainWindow()->UserControl1, &platform::UserAccess::windowRightsApplied, janela,
                         [janela](QWidget *aplicada) {
                             if (aplicada == janela)
                                 static_cast<registries::TCadastroBase *>(janela)->atualizaBotoes();
                         });
    };
    // Without a main window there is no rights layer to ask, and the answer is true.
    d.temDireito = [](const QString &janela, const QString &botao) {
        return !platform::mainWindow() || platform::mainWindow()->UserControl1.hasButtonRight(janela, botao);
    };
    d.exigeDireito = [](const QString &janela, const QString &botao) {
        if (platform::mainWindow())
            platform::mainWindow()->UserControl1.requireButtonRight(janela, botao);
    };
    return d;
}

} // namespace

void RegistraModuloCadastros()
{
    using namespace registries;
    // Has to come first: the declaration at the end reads the installed adapter through
    // Direitos().
    DefineAdaptadorDireitos(AdaptadorDoControleDeAcesso());
    // The text is the class name under which a window is asked for, as AbreSeletor does. It need
    // not match the function's name: CriaGestor is registered as "TCadGestor".
    const std::pair<QString, TCadastroBase *(*)(platform::MainWindow &)> fabricas[] = {
        {QStringLiteral("TEntidade"), &CriaEntidade},
        {QStringLiteral("THistoricoPadrao"), &CriaHistoricoPadrao},
        {QStringLiteral("TTpUnidadesAdministrativa"), &CriaTpUnidadesAdministrativa},
        {QStringLiteral("TUnidadeFederativa"), &CriaUnidadeFederativa},
        {QStringLiteral("TCidade"), &CriaCidade},
        {QStringLiteral("TBanco"), &CriaBanco},
        {QStringLiteral("TAgencia"), &CriaAgencia},
        {QStringLiteral("TUnidadeGestora"), &CriaUnidadeGestora},
        {QStringLiteral("TOrgaos"), &CriaOrgaos},
        {QStringLiteral("TUnidadesOrcamentarias"), &CriaUnidadesOrcamentarias},
        {QStringLiteral("TFuncoes"), &CriaFuncoes},
        {QStringLiteral("TSubFuncoes"), &CriaSubFuncoes},
        {QStringLiteral("TProgramasGoverno"), &CriaProgramasGoverno},
        {QStringLiteral("TProjetosAtividades"), &CriaProjetosAtividades},
        {QStringLiteral("TCadGestor"), &CriaGestor},
        {QStringLiteral("TNaturezaReceita"), &CriaNaturezaReceita},
        {QStringLiteral("TCatEcoReceita"), &CriaCatEcoReceita},
        {QStringLiteral("TOrigemNaturezaReceita"), &CriaOrigemNaturezaReceita},
        {QStringLiteral("TCatEcoDespeza"), &CriaCatEcoDespeza},
        {QStringLiteral("TGrupoNaturezaReceita"), &CriaGrupoNaturezaReceita},
        {QStringLiteral("TModalidadeAplicacaoDespeza"), &CriaModalidadeAplicacaoDespeza},
        {QStringLiteral("TElementosDespesa"), &CriaElementosDespesa},
        {QStringLiteral("TTipoFonteRecurso"), &CriaTipoFonteRecurso},
        {QStringLiteral("TFontesRecurso"), &CriaFontesRecurso},
        {QStringLiteral("TNaturezaDespesa"), &CriaNaturezaDespesa},
        {QStringLiteral("TConta"), &CriaConta},
        {QStringLiteral("TPessoa"), &CriaPessoa},
        {QStringLiteral("TPlanoContasUnico"), &CriaPlanoContasUnico},
        {QStringLiteral("TContasExtraOrcamentarias"), &CriaContasExtraOrcamentarias},
    };
    // The lambda copies the function pointer, so it stays valid after this local table is gone,
    // and turns the TCadastroBase result into the QWidget that the registration expects.
    for (const auto &[classe, cria] : fabricas)
        RegistraFabricaJanela(classe, [cria = cria](platform::MainWindow &p) -> QWidget * { return cria(p); });
    // A description without a rights group is skipped, matching TCadastroBase::aplicaDireitos,
    // which leaves the buttons of such a window alone.
    if (Direitos().declara)
        for (const DescricaoCadastro *d : DescricoesCadastros())
            if (!d->grupoDireitos.isEmpty())
                Direitos().declara(d->classe, d->grupoDireitos, d->botoesDireitos, d->titulo);
}
