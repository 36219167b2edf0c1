C     READS A TABLE OF MEASUREMENTS FROM UNIT 5 AND WRITES A REPORT
C     WITH COLUMN HEADINGS, AN IMPLIED-DO LIST AND A SUMMARY LINE.
      sUbRoUtInE RePoRt(nIn,NoUt,nMaX,X,y,N)
      iNtEgEr NiN,nOuT,NmAx,n,I,k
      ReAl x(NmAx),y(NmAx),xMeAn,YmEaN
      cHaRaCtEr*20 TiTlE
      rEaD(NiN,1000,eNd=90,ErR=95) tItLe
      N=0
   10 iF(N.gE.NmAx) gO To 20
      rEaD(NiN,1010,eNd=20) X(n+1),Y(n+1)
      N=n+1
      Go tO 10
   20 WrItE(nOuT,2000) TiTlE
      wRiTe(NoUt,2010)
      wRiTe(NoUt,2020) (i,X(i),Y(i),I=1,n)
      XmEaN=0.
      yMeAn=0.
      Do 30 k=1,N
         xMeAn=XmEaN+x(K)/n
         YmEaN=yMeAn+Y(k)/N
   30 cOnTiNuE
      WrItE(nOuT,2030) N,xMeAn,YmEaN
      wRiTe(NoUt,'(1X,A,I3)') 'RECORDS READ:',n
      PrInT 2040, (x(I),i=1,MiN(n,5))
      ReTuRn
   90 wRiTe(NoUt,*) 'EMPTY INPUT'
      rEtUrN
   95 WrItE(nOuT,*) 'READ ERROR ON UNIT',NiN
      rEtUrN
 1000 FoRmAt(a20)
 1010 FoRmAt(2f10.0)
 2000 FoRmAt('1',10x,A20/1x,30('-'))
 2010 FoRmAt(' ',3x,'I',9X,'X',14x,'Y')
 2020 FoRmAt(1x,I4,2(1x,E14.6))
 2030 fOrMaT(/1X,i4,' POINTS,  MEANS ',2G14.6)
 2040 fOrMaT(1X,5f8.3)
      EnD
