<?xml version="1.0" encoding="Shift_JIS"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" version="4.01" indent="yes" />
<xsl:param name="mySort"></xsl:param>
<xsl:template match="/">
<html lang="ja">
<head>
<title>TavimorLogIchiran.xsl</title>
</head>
<body>
	<table>
    <tr>
      <th>日付</th>
      <th>ｲﾍﾞﾝﾄﾀｲﾄﾙ</th>
      <th>ｵﾄﾞﾒｰﾀｰ</th>
      <th>給油量</th>
      <th>燃料単価</th>
      <th>燃料金額</th>
      <th>燃料経費</th>
      <th>燃料金額経費込み</th>
      <th>添加剤名称</th>
      <th>添加剤金額</th>
      <th>燃料，添加剤合計金額</th>
      <th>燃料種類</th>
      <th>満タン給油</th>
      <th>燃費算出除外</th>
      <th>燃費統計算出除外</th>
      <th>日付</th>
      <th>車載燃費計表示</th>
      <th>燃費( Km/L )</th>
      <th>燃費( L/100Km )</th>
      <th>燃費( Km/100円 )</th>
      <th>燃費( 円/Km )</th>
      <th>燃費( Mile/L )</th>
      <th>燃費( L/100Mile )</th>
      <th>燃費( Mile/100円 )</th>
      <th>燃費( 円/Mile )</th>
      <th>燃費算出対象走行距離</th>
      <th>燃費算出対象燃料量(L)</th>
      <th>燃費算出対象燃料費（円/L)</th>
      <th>燃料ﾌﾞﾗﾝﾄﾞ</th>
      <th>給油店名</th>
      <th>給油店系列</th>
      <th>セルフ</th>
      <th>満タン給油区間の走行状況</th>
      <th>満タン給油区間の走行パターン</th>
      <th>満タン給油区間のエアコン</th>
      <th>備考</th>
      <th>カウント</th>
      <th>ｶｳﾝﾄ(ALL)</th>
   </tr>
	<xsl:for-each select="//Log">
		<xsl:sort select="odometer" data-type="number" order="{$mySort}"/>
		<tr>
			<td><xsl:value-of select="EventDate"/></td>
			<td><xsl:value-of select="EventTitle"/></td>
			<td><xsl:value-of select="odometer"/></td>
			<td><xsl:value-of select="KyuuyuRyou"/></td>
			<td><xsl:value-of select="NenryouTankaKonkai"/></td>
			<td><xsl:value-of select="NenryouGoukeiKingakuKonkai"/></td>
			<td><xsl:value-of select="NenryouKeihiKonkai"/></td>
			<td><xsl:value-of select="NenryouGoukeiKingakuKeihiKomiKonkai"/></td>
			<td><xsl:value-of select="NenryouTenkazaiName"/></td>
			<td><xsl:value-of select="NenryouTenkazaiKingaku"/></td>
			<td><xsl:value-of select="NenryouAndTenkazaiKingaku"/></td>
			<td><xsl:value-of select="NenryouSyurui"/></td>
			<td><xsl:value-of select="Mantan"/></td>
			<td><xsl:value-of select="NenpiSansyutuJogai"/></td>
			<td><xsl:value-of select="NenpiToukeiSansyutuJogai"/></td>
			<td><xsl:value-of select="EventDate"/></td>
			<td><xsl:value-of select="NenpikeiNenpi"/></td>
			<td><xsl:value-of select="Nenpi1"/></td>
			<td><xsl:value-of select="Nenpi2"/></td>
			<td><xsl:value-of select="Nenpi3"/></td>
			<td><xsl:value-of select="Nenpi7"/></td>
			<td><xsl:value-of select="Nenpi4"/></td>
			<td><xsl:value-of select="Nenpi5"/></td>
			<td><xsl:value-of select="Nenpi6"/></td>
			<td><xsl:value-of select="Nenpi8"/></td>
			<td><xsl:value-of select="SoukouKyoriMantanKyuuyuKukan"/></td>
			<td><xsl:value-of select="KyuuyuRyouMantanKyuuyuKukan"/></td>
			<td><xsl:value-of select="NenryouTankaKonkai"/></td>
			<td><xsl:value-of select="NenryouBrandZenkaiMantan"/></td>
			<td><xsl:value-of select="ShopName"/></td>
			<td><xsl:value-of select="ShopBrand"/></td>
			<td><xsl:value-of select="ShopSelf"/></td>
			<td><xsl:value-of select="MantanKyuuyuKukanSoukouJoukyou"/></td>
			<td><xsl:value-of select="MantanKyuuyuKukanSoukouPattern"/></td>
			<td><xsl:value-of select="MantanKyuuyuKukanSoukouAcOffGentei"/></td>
			<td><xsl:value-of select="BikouKyuuyu"/></td>
			<td><xsl:value-of select="Count"/></td>
			<td><xsl:value-of select="CountALL"/></td>
		</tr>
	</xsl:for-each>
	</table>
</body>
</html>
</xsl:template>
</xsl:stylesheet>
