#include "ModuloCadastros.h"

#include "TCadastroBase.h"

#include "app/Janelas.h"

namespace registries {

std::vector<const DescricaoCadastro *> DescricoesCadastros()
{
    return {&DescricaoEntidade(),         &DescricaoHistoricoPadrao(), &DescricaoTpUnidadesAdministrativa(),
            &DescricaoUnidadeFederativa(), &DescricaoCidade(),         &DescricaoBanco(),
            &DescricaoAgencia()};
}

}

void RegistraModuloCadastros()
{
    using namespace registries;
    const std::pair<QString, TCadastroBase *(*)(TPrincipal &)> fabricas[] = {
        {QStringLiteral("TEntidade"), &CriaEntidade},
        {QStringLiteral("THistoricoPadrao"), &CriaHistoricoPadrao},
        {QStringLiteral("TTpUnidadesAdministrativa"), &CriaTpUnidadesAdministrativa},
        {QStringLiteral("TUnidadeFederativa"), &CriaUnidadeFederativa},
        {QStringLiteral("TCidade"), &CriaCidade},
        {QStringLiteral("TBanco"), &CriaBanco},
        {QStringLiteral("TAgencia"), &CriaAgencia},
    };
    for (const auto &[classe, cria] : fabricas)
        RegistraFabricaJanela(classe, [cria = cria](TPrincipal &p) -> QWidget * { return cria(p); });
    if (Direitos().declara)
        for (const DescricaoCadastro *d : DescricoesCadastros())
            if (!d->grupoDireitos.isEmpty())
                Direitos().declara(d->classe, d->grupoDireitos, d->botoesDireitos);
}
