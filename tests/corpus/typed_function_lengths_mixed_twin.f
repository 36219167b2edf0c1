C     FUNCTIONS WHOSE TYPE CARRIES A LENGTH IN THE OLD STAR NOTATION.
      iNtEgEr*4 FuNcTiOn iSuM4(Iv,n)
      InTeGeR*4 iV(*),N,i
      IsUm4=0
      dO 10 I=1,n
   10 IsUm4=iSuM4+Iv(i)
      EnD
C
      rEaL*8 FuNcTiOn dNoRm2(X,n)
      InTeGeR n,I
      rEaL*8 X(n)
      DnOrM2=0.0d0
      Do 10 i=1,N
   10 dNoRm2=DnOrM2+x(I)**2
      dNoRm2=SqRt(dNoRm2)
      EnD
C
      cHaRaCtEr*8 FuNcTiOn wEeKdY(K)
      iNtEgEr K
      cHaRaCtEr*8 NaMeS(7)
      dAtA NaMeS/'MONDAY','TUESDAY','WEDNESDY','THURSDAY','FRIDAY',
     1           'SATURDAY','SUNDAY'/
      wEeKdY=NaMeS(mOd(K-1,7)+1)
      eNd
C
      LoGiCaL*4 fUnCtIoN IsEvEn(k)
      InTeGeR*2 k
      IsEvEn=mOd(K,2_2).eQ.0
      EnD
C
      cOmPlEx*8 FuNcTiOn cRoOt(Z)
      cOmPlEx*8 Z
      cRoOt=SqRt(z)
      EnD
C
      cHaRaCtEr*3 FuNcTiOn mOnTh(M)
      iNtEgEr M
      cHaRaCtEr*36 AlL
      pArAmEtEr (AlL='JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC')
      mOnTh=AlL(3*m-2:3*M)
      eNd
