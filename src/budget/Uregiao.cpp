#include "Uregiao.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "registries/ListagemCadastro.h"
#include "registries/TCadastroBase.h"

#include <QDate>
#include <QKeyEvent>

namespace budget {

using namespace registries;

namespace {

// Enter in the edit presses btnsalvar.
class EnterSalva : public QObject {
public:
    EnterSalva(TCadastroBase &janela) : QObject(&janela), m_janela(janela) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                platform::runHandler([this] { m_janela.btnsalvarClick(); });
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TCadastroBase &m_janela;
};

}

platform::report::Report ListagemRegioes(const platform::RowSet &dados, const QString &nomeEntidade, const QDate &data)
{
    platform::report::Report r =
        ListagemCadastro(dados, QString::fromUtf8("Plano Plurianual - PPA - Regiões"),
                         {{QStringLiteral("REGCOD"), QStringLiteral("Codigo"), 25, false},
                          {QStringLiteral("REGNOME"), QString::fromUtf8("Região"), 150, true}},
                         nomeEntidade, data);
    DefineRodapeCadastros(r, QString::fromUtf8("Sistema VARNEO - Módulo PPA"));
    return r;
}

const DescricaoCadastro &DescricaoRegioes()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TFrmRegioes");
        d.titulo = QString::fromUtf8("Cadastro de Regiões");
        d.tabela = QStringLiteral("REGIOES");
        d.sqlBase = QStringLiteral("SELECT * FROM REGIOES");
        d.chave = QStringLiteral("REGCOD");
        d.camposBusca = {{QString::fromUtf8("Região"), QStringLiteral("REGNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("REGCOD")}};
        d.textoInicialCampo = QStringLiteral("Tipo Fonde de Recurso");
        d.grade = {{QStringLiteral("REGCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("REGNOME"), QString::fromUtf8("Região"), {}}};
        d.edicao = {{QStringLiteral("REGCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro},
                    {QStringLiteral("REGNOME"), QStringLiteral("Fonte de Recurso:"), CampoEdicao::Texto}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("REGNOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Fonte de Recurso?");
        d.cancelarPergunta = false;
        d.checagens = {
            // A first save takes the procedure's code, whatever was typed.
            [](ContextoCadastro &ctx) {
                if (ctx.dados.state() == platform::RowSet::State::Insert)
                    ctx.dados.setFieldValue(QStringLiteral("REGCOD"),
                                            ctx.db.scalar(QStringLiteral("SELECT ID FROM SP_GEN_REGIOES_ID")));
            },
            ExigePreenchido(QStringLiteral("REGNOME"), QString::fromUtf8("Preencha o campo NOME DA REGIÃO"))};
        d.imprime = [](ContextoCadastro &ctx) {
            platform::report::showPreview(ListagemRegioes(ctx.dados, ctx.nomeEntidade, QDate::currentDate()).prepare());
        };
        return d;
    }();
    return d;
}

TCadastroBase *CriaRegioes(platform::MainWindow &principal)
{
    auto *j = new TCadastroBase(principal.SQLConnection1, DescricaoRegioes(), principal.NomeEntidade);
    j->editDe(QStringLiteral("REGNOME"))->installEventFilter(new EnterSalva(*j));
    return j;
}

}
