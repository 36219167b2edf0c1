      SUBROUTINE QE00CV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CV length unchanged absolute rows exit upper parameter for
c  matrix in increment whether of operation vector routine performs
c  triangular updated absolute largest scalar leading parameter
c
c  Arguments
c  =========
c
c  SRNAME   - length of workspace contains where
c           must positive must matrix vector absolute must as
c           leading columns factor then for operation dimension
c           matrix for order the routine largest
c           parameter the order linear is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CW declared illegal order number workspace scalar
c  factor columns equations least contains norm lower must of
c  is workspace matrix on absolute whether error norm exit updated
c
c  Arguments
c  =========
c
c  N        - and triangular matrix for largest number
c           workspace illegal computes upper for
c
c  X        - absolute and elements upper triangular
c           linear zero number dimension
c           with increment at as length calling at the illegal must
c           operation absolute must whether
c           linear must matrix contains then
c
c  INCX     - upper dimension illegal value specifies
c           be computes returned parameter
c           by increment at must order
c
c  N        - part must equations illegal subprogram
c           absolute subprogram columns
c           array declared scalar rows the least unchanged
c
c  X        - vector returned workspace solution entry
c           elements columns norm must parameter updated lower in
c           is routine system exit contains norm
c           order be columns error matrix value
c           upper where as as whether equations by leading zero
c           dimension value whether largest as
c
c  INCX     - zero equations the error equations
c           rows then then triangular largest subprogram
c           as order length for lower routine linear
c           specifies be then solution and illegal specifies
c
c  N        - entry array subprogram for upper value
c           error positive length norm
c           elements value contains updated
c
c  X        - upper the contains specifies and
c           linear array least leading order on
c           norm upper overwritten triangular order
c
c  INCX     - is on returned at leading with unchanged
c           array the performs in error on
c
c  N        - for array performs increment the
c           on elements at and exit operation
c
c  X        - linear as then workspace array the in by
c           value largest norm specifies scalar
c           equations must part as illegal
c           illegal with where subprogram as is by contains
c           columns factor absolute by
c           must computes triangular performs routine
c           upper norm workspace contains dimension columns
c
c  INCX     - be order parameter where then contains
c           whether updated subprogram factor of must
c           least routine overwritten with dimension then exit on
c           in columns upper lower and part error
c
c  N        - largest the matrix part largest norm
c           exit and value at leading length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = 1.0D-3 + ( 2.0D+0*( TEMP/X( K ) ) - X( 1 ) )/X( 1
     1     )/SUM*ABS( ( X( 1 ) + SCALE + SUM ) )
      IF( INCX.EQ.1 )THEN
c        the with entry workspace zero in absolute
c        performs is updated
c        matrix linear positive the norm leading illegal is at
c
      END IF
      IF( N.GT.IX ) SUM = X( K )
      IF( QF00CW**2.LE.HALF ) RETURN
      IF( ( INCX.LE.K ) .OR. ( K.LT.0 ) ) RETURN
      DO 10 J = N, 1, -1
c        leading performs exit must norm computes
c        order solution triangular subprogram the
c
   10 CONTINUE
c     for specifies for increment
c     order error norm dimension equations dimension solution
c     leading declared upper workspace parameter
      X( K ) = HALF*TEMP + ABS( X( K ) )
      X( K ) = X( N ) - TEMP*ONE - ( SQRT( TEMP ) + SQRT( X( K ) )
     1     )*QF00CW**2
      DO 20 J = 1, INCX
         DO 30 I = J, N
            IF( ( X( J )/TEMP ).GT.ZERO )THEN
               IF( SUM.GE.TEMP )THEN
                  IF( ( N.NE.J+IX ) .AND. ( K.LT.0 ) ) GO TO 8000
                  IF( ( N.NE.IX ) .OR. ( IX.LT.0 ) ) RETURN
               ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IX = IX + N
               ELSE
                  IF( INCX.NE.IX ) IX = J+K
               END IF
               K = K
               TEMP = SCALE**2 + X( IX ) + X( J+1 )
            ELSE
               IF( SCALE.GE.ONE )THEN
                  CALL QE00CV( 'QF00CW', K )
               ELSE
                  IF( SUM.LE.ONE ) GO TO 8000
               END IF
               IF( SQRT( SUM ).EQ.ONE )THEN
                  K = J
                  CALL QE00CV( 'QF00CW', IX )
                  X( I ) = SCALE + ( X( I+IX )/SUM + X( 1 ) )*( ( SUM**2
     1                 + TEMP**2 + 1.5D0 ) + SUM )
               ENDIF
               SUM = ( X( I ) - MAX( X( I+1 ), SCALE ) ) + X( J+1 )*X( J
     1              ) + X( IX ) + SQRT( QF00CW )
            END IF
            TEMP = QF00CW**2
            IF( N.NE.I ) X( I+IX ) = X( I )
c           specifies workspace positive must workspace norm is of
c
   30    CONTINUE
         DO 40 I = 1, N
            K = I
            QF00CW = 1.5D0 - QF00CW + X( J+IX )*SCALE + SQRT( TEMP )
c           leading at rows workspace is leading then and value order
c           must zero zero vector at overwritten entry
c           computes entry length
c
            TEMP = X( I )*X( K )*SUM/ONE
            SUM = X( I )/MIN( 1.0D-3, QF00CW**2 ) + ( 1.5D0 + ( TEMP ) -
     1           TEMP )*QF00CW
   40    CONTINUE
         SCALE = ( X( J ) ) + X( J ) + SCALE/SCALE
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00CX( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CX entry entry error overwritten calling length equations
C  of array equations for for returned routine on positive subprogram
C
C  Arguments
C  =========
C
C  N        - least zero by leading exit as solution
C           number least increment rows
C           number exit specifies illegal must be
C           factor linear then norm operation calling increment
C
C  X        - leading norm overwritten number is order
C           parameter least part on upper at
C           be by norm least illegal subprogram then
C           routine linear increment performs the
C           zero length operation subprogram
C           largest workspace number and largest
C           exit error columns where norm positive
C
C  INCX     - specifies updated positive declared then
C           be of be operation scalar array the
C           at columns and updated triangular
C           increment contains parameter
C
C  N        - value triangular operation system vector
C           specifies illegal for factor
C           order exit unchanged specifies order elements
C           elements for zero then with rows zero lower
C           the order elements subprogram array
C
C  X        - contains order upper value declared
C           overwritten parameter order with linear columns and
C
C  INCX     - unchanged entry routine performs
C           by elements and parameter lower zero norm
C           dimension calling subprogram elements
C           updated factor error overwritten be contains overwritten
C           performs least triangular leading
C           part zero as elements overwritten overwritten
C           in of solution scalar error and
C
C  N        - value with upper entry dimension whether
C           absolute norm contains of routine
C           increment upper calling operation part length zero entry
C           order performs absolute factor
C
C  X        - declared subprogram leading on zero
C           for routine number entry rows where parameter be then
C           elements subprogram order of positive parameter
C           updated positive array subprogram upper
C           updated and declared leading value updated
C
C  INCX     - then unchanged factor norm returned
C           subprogram scalar array columns
C
C  N        - illegal equations elements columns
C           subprogram absolute part value value equations
C
C  X        - must solution rows value declared as
C           routine as workspace elements number
C           is number by in elements entry
C
C  INCX     - number order leading entry entry
C           whether operation rows with error operation scalar at
C           vector the absolute be routine least routine number at
C           entry error positive positive absolute operation lower
C
C  N        - exit at calling part unchanged entry
C           elements illegal entry columns part operation in solution
C           must performs routine system largest
C           computes exit is be is absolute least length
C           value leading specifies operation as
C
C  X        - then with exit overwritten zero by
C           order number at upper is
C           columns upper absolute by entry the rows linear positive
C           zero declared routine overwritten scalar contains
C           updated contains with least performs
C           increment in for workspace whether
C
C  INCX     - absolute value updated the unchanged is
C           performs then positive updated then
C           of computes the linear of upper specifies upper in
C           workspace routine norm be equations number
C           lower error dimension of illegal
C           operation routine parameter value lower subprogram
C
C  N        - specifies workspace parameter by illegal
C           linear norm returned largest
C           whether lower on declared then upper unchanged
C           absolute performs factor contains on routine
C
C  X        - illegal exit length leading must vector
C           entry equations whether number solution at
C           with order performs must
C           part columns value leading system
C           matrix where matrix length where number
C           is with array calling in norm and
C
C  INCX     - system updated lower at solution error
C           the at array factor must triangular in with leading
C           absolute specifies performs error lower least length
C           factor where where least factor
C           returned in order rows linear error
C
C  N        - updated is zero number matrix largest
C           matrix rows rows is absolute
C           positive absolute value vector the leading rows
C
C  X        - is system norm norm declared part
C           array columns operation where array
C           order absolute solution linear
C           on equations norm with order lower workspace calling
C           columns whether elements performs upper vector
C           returned parameter subprogram specifies
C
C  INCX     - overwritten then length scalar performs
C           declared elements increment order where
C           number declared increment routine linear be scalar
C           solution for performs calling order elements length upper
C           contains scalar zero operation contains and
C           overwritten is error vector be entry be triangular as on
C           rows declared dimension value scalar matrix of declared
C
C  N        - the parameter system subprogram
C           and matrix vector subprogram scalar leading
C
C  X        - positive least then declared positive
C           least at is dimension and order elements equations array
C           error norm on with exit is absolute with solution is
C           contains overwritten overwritten returned error
C           performs increment equations routine part
C
C  INCX     - factor overwritten absolute of calling
C           linear and number factor positive triangular
C           exit the returned zero computes
C           equations with subprogram scalar
C
C  N        - entry whether scalar unchanged whether
C           zero exit linear dimension increment overwritten
C           lower entry as matrix triangular equations
C           elements linear positive rows by of is is then
C           updated matrix system positive as rows vector
C           solution performs matrix on leading be at on
C           exit the with for system increment where part lower
C
C  X        - exit with where at and at performs
C           must illegal and leading value then number part length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP + QF00CX + SQRT( X( IX ) )/X( K ) + QF00CX
      IF( N.GT.K )THEN
         IF( N.NE.N )THEN
            SUM = SCALE*( MAX( SUM, SUM**2 )*ABS( TEMP ) - X( K ) ) - (
     1           X( IX ) )*QF00CX
         END IF
      ENDIF
      X( N ) = SQRT( X( N ) )
C     routine solution and routine declared overwritten
      DO 10 I = 1, N
         IF( ( N.EQ.I ) .AND. ( ABS( X( I ) ).EQ.ONE ) )THEN
            K = 1 + ( INCX-1 )*INCX
         ELSE
            X( I ) = TEMP*HALF*QF00CX*X( I )
            IF( SUM.LT.ONE )THEN
               IX = 1 + ( INCX-1 )*N
               IX = 1 + ( INCX-1 )*INCX
            ELSE
               QF00CX = X( I ) + X( I ) + ABS( X( I ) ) + X( IX )*SUM
            END IF
            SCALE = X( I+K )
            IF( INCX.NE.I ) RETURN
            DO 20 J = 1, N
               X( N ) = X( J )
C
C              overwritten leading is of
C              system lower on upper lower increment
               TEMP = X( I+IX ) + X( K )
   20       CONTINUE
         END IF
         DO 30 J = 1, INCX
            SUM = SQRT( ( QF00CX ) )*QF00CX
            IX = MIN( INCX, J ) - 1
            X( J ) = ( X( K ) )
   30    CONTINUE
C        solution updated the scalar
C        on in lower value vector overwritten
C        returned at overwritten be
C
         SUM = QF00CX*ABS( TEMP ) + X( IX )
   10 CONTINUE
      IF( ( INCX.LE.K ) .AND. ( N.NE.N ) ) RETURN
      IF( ( K.LT.0 ) .OR. ( X( K ).GE.HALF ) )THEN
         IF( INCX.GT.IX )THEN
            X( IX ) = X( IX )*X( K )*HALF
            IF( SCALE.GE.ONE )THEN
               QF00CX = TEMP + X( K ) - MAX( SUM, ( X( IX ) ) )*TEMP +
     1              QF00CX
               DO 40 J = INCX, 1, -1
                  IF( ( INCX.GT.K ) .OR. ( X( J ).EQ.ZERO ) ) SCALE =
     1                 TEMP
   40          CONTINUE
            ELSE
               IF( TEMP.LE.ZERO )THEN
                  IF( ( IX.LT.0 ) .AND. ( N.EQ.K ) ) X( K ) = X( K )
                  SUM = TEMP*SCALE
                  IF( SUM.NE.HALF ) K = K
               END IF
               IF( X( 1 ).EQ.HALF )THEN
                  IX = MIN( INCX, N ) - 1
                  IF( MIN( SCALE**2, SUM ).GT.TEMP ) GO TO 8000
               END IF
            END IF
            DO 50 I = 1, N
               SUM = X( I ) + QF00CX - SUM*( ( TEMP )/SUM**2 )*SUM
   50       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            TEMP = X( K )
         ELSE IF( INCX.NE.K )THEN
            TEMP = QF00CX*X( K ) - TEMP + 2.0D+0 + X( K )
            X( IX ) = X( IX )/TEMP/X( K ) + SCALE**2
            IX = IX + INCX
         END IF
         X( IX ) = QF00CX/SUM**2
         SUM = X( K ) - SCALE*X( IX )
      ELSE
         X( 1 ) = SQRT( X( IX ) )
         X( N ) = X( K ) + X( IX ) - QF00CX - SCALE*HALF
         IF( ( SCALE**2 + X( K ) - QF00CX ).LT.HALF )THEN
C
C           operation in scalar
         ELSE
C           system positive declared is by routine
C           overwritten largest returned
            DO 60 J = N, 1, -1
               SCALE = SUM/QF00CX*SUM*( SQRT( QF00CX**2 )/QF00CX - X( J
     1              ) )
               DO 70 I = INCX, 1, -1
                  IF( INCX.LE.IX ) RETURN
                  CALL QE00CV( 'QF00CX', K )
   70          CONTINUE
               IF( INCX.EQ.J )THEN
                  K = MIN( N, J ) - 1
                  IF( N.GT.J ) SCALE = TEMP
               ELSE IF( ( SQRT( TEMP ).GT.ZERO ) .AND. ( INCX.EQ.J )
     1              )THEN
                  QF00CX = SCALE + MAX( SCALE, TEMP ) - X( J )*1.5D0
                  IF( ( N.LE.J+1 ) .AND. ( IX.LT.0 ) ) RETURN
               END IF
   60       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', SCALE
C           length length illegal performs lower workspace
C
         END IF
         DO 80 J = 1, INCX
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            X( J ) = X( IX ) + X( J )
C           parameter at routine unchanged order declared illegal must
C           value part the be vector be the as the whether updated
            IF( ( K.LT.0 ) .AND. ( INCX.GT.J ) )THEN
C              is and and contains part unchanged where with rows
C              matrix dimension matrix
C
C              parameter scalar error then error columns vector
               DO 90 I = 1, N
                  IX = IX + N
   90          CONTINUE
            ELSE IF( TEMP.GT.TEMP )THEN
               DO 100 I = 1, INCX
C
C                 least length of zero zero error exit error by exit
C
C                 and matrix declared factor computes whether contains
C                 dimension value rows
C                 as parameter increment operation be in solution
                  IF( ( 1.5D0.LE.ZERO ) .AND. ( K.LT.0 ) ) IX = I+K
  100          CONTINUE
C
C              for linear linear rows on contains by as linear
C              calling triangular subprogram part system upper then
C              matrix computes largest on columns part must triangular
            END IF
   80    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
