// Standard histories and administrative unit types.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"

namespace registries {

namespace {

// Describes two registration windows as data: each description function fills one
// DescricaoCadastro, and the matching factory hands it to a generic TCadastroBase together with
// the main window's connection and entity name. The descriptions are built on first use and then
// shared by each window opened from them. The two differ mainly in the key: histories name a
// stored procedure for it and show the code read-only, while unit types take a code typed by the
// user. This helper turns the stored link number into the grid text.
QString textoVinculo(const QVariant &v)
{
    // A null is mapped to 0 first, so it falls to the default with the unknown numbers and the
    // cell stays empty; a stored 2 shows "Empenho".
    switch (v.isNull() ? 0 : v.toInt()) {
    case 1: return QStringLiteral("Receita");
    case 2: return QStringLiteral("Empenho");
    case 3: return QStringLiteral("Pagamento");
    default: return {};
    }
}

}

const DescricaoCadastro &DescricaoHistoricoPadrao()
{
    // The inner d is a local that the lambda returns to initialise the static of the same name.
    // This runs once, on the first call, so later calls cost nothing and the returned reference
    // stays valid for the rest of the program.
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("THistoricoPadrao");
        d.titulo = QString::fromUtf8("Histórico Padrão");
        d.tabela = QStringLiteral("HISTORICOPADRAO");
        d.sqlBase = QStringLiteral("SELECT * FROM HISTORICOPADRAO");
        d.chave = QStringLiteral("HISCOD");
        d.grupoDireitos = QString::fromUtf8("Histórico Padrão");
        d.camposBusca = {{QString::fromUtf8("Histórico"), QStringLiteral("HISNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("HISCOD")}};
        d.textoInicialCampo = QString::fromUtf8("Abreviação");
        d.grade = {{QStringLiteral("HISCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("HISNOME"), QString::fromUtf8("Descrição"), {}},
                   {QStringLiteral("HISVINCULA"), QStringLiteral("Vinculado"), textoVinculo}};
        CampoEdicao codigo{QStringLiteral("HISCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        // The code is read-only because the user does not choose it; it goes with
        // RegraChave::Procedimento and the procedure named further down.
        codigo.somenteLeitura = true;
        CampoEdicao vinculo{QStringLiteral("HISVINCULA"), QStringLiteral("Vinculado:"), CampoEdicao::Lista};
        vinculo.itens = {QStringLiteral("Receita"), QStringLiteral("Empenho"), QStringLiteral("Pagamento")};
        // Paired by position with the texts above: the third text, "Pagamento", stores 3. The same
        // pairs are written out in textoVinculo, so a new kind has to be added in both places or
        // the grid shows it blank.
        vinculo.valores = {1, 2, 3};
        d.edicao = {codigo,
                    {QStringLiteral("HISNOME"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    {QStringLiteral("HISINTEGRA"), QString::fromUtf8("Histórico:"), CampoEdicao::Memo},
                    vinculo};
        d.obrigatorios = {{QStringLiteral("HISCOD"), {}}, {QStringLiteral("HISNOME"), {}},
                          {QStringLiteral("HISINTEGRA"), {}}, {QStringLiteral("HISVINCULA"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("HISNOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QString::fromUtf8("Excluir Histórico Padrão?");
        d.escolheAposSalvar = false;   // a picker stays open after a save
        // Only the two text fields have a check with a message of its own here, although four
        // fields are listed as required.
        d.checagens = {ExigePreenchido(QStringLiteral("HISNOME"), QString::fromUtf8("Preencha o campo Histórico")),
                       ExigePreenchido(QStringLiteral("HISINTEGRA"), QStringLiteral("Preencha o campo Integra"))};
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_HISTORICOPADRAO_ID");
        return d;
    }();
    return d;
}

const DescricaoCadastro &DescricaoTpUnidadesAdministrativa()
{
    // Built once on the first call, in the same way as the histories above.
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TTpUnidadesAdministrativa");
        d.titulo = QStringLiteral("Tipo de Unidades Administrativas - Manual do Sim");
        d.tabela = QStringLiteral("UNIDADEADMINISTRATIVA");
        d.sqlBase = QStringLiteral("SELECT * FROM UNIDADEADMINISTRATIVA");
        d.chave = QStringLiteral("TUDCODIGO");
        d.grupoDireitos = QStringLiteral("Tipo Unidade Administrativa");
        d.camposBusca = {{QStringLiteral("Tipo de Unidade Administrativa"), QStringLiteral("TUDNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("TUDCODIGO")}};
        d.grade = {{QStringLiteral("TUDCODIGO"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("TUDNOME"), QString::fromUtf8("Descrição"), {}}};
        CampoEdicao codigo{QStringLiteral("TUDCODIGO"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        // The user supplies this key, so the flag has to agree with RegraChave::Digitada below; no
        // procedure is named for it.
        codigo.chaveDigitada = true;
        codigo.maiusculas = true;
        d.edicao = {codigo, {QStringLiteral("TUDNOME"), QStringLiteral("Tipo de Unidade Administrativa:"), CampoEdicao::Texto}};
        d.obrigatorios = {{QStringLiteral("TUDCODIGO"), {}}, {QStringLiteral("TUDNOME"), {}}};
        // A new record starts at the code, which must be typed; an edit starts at the name, since
        // the code already exists by then.
        d.focoInsercao = QStringLiteral("TUDCODIGO");
        d.focoEdicao = QStringLiteral("TUDNOME");
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        // "Menor Que", "Maior Que" and "Difernete de" have no comparison here.
        d.operadorDoMetodo = OperadorSemDesigualdades;
        // The name check stands before the uniqueness query. That query selects the typed code
        // itself through :PARAM1, so a single row found is enough to show that the code is taken.
        d.checagens = {ExigePreenchido(QStringLiteral("TUDNOME"), QStringLiteral("Preencha o campo Tipo de Unidade Administrativa")),
                       CodigoUnico(QStringLiteral("TUDCODIGO"),
                                   QStringLiteral("SELECT TUDCODIGO FROM UNIDADEADMINISTRATIVA WHERE TUDCODIGO = :PARAM1"),
                                   QString::fromUtf8("Código já existente"), true)};
        d.regraChave = RegraChave::Digitada;
        return d;
    }();
    return d;
}

TCadastroBase *CriaHistoricoPadrao(platform::MainWindow &principal)
{
    // The window is created without a parent and handed to the caller; no pointer to it is kept
    // here.
    return new TCadastroBase(principal.SQLConnection1, DescricaoHistoricoPadrao(), principal.NomeEntidade);
}

TCadastroBase *CriaTpUnidadesAdministrativa(platform::MainWindow &principal)
{
    return new TCadastroBase(principal.SQLConnection1, DescricaoTpUnidadesAdministrativa(), principal.NomeEntidade);
}

}
