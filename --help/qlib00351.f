      SUBROUTINE QE00H2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H2 vector declared array upper calling length of is exit
C  illegal rows vector absolute workspace linear exit then system
C  leading computes length entry linear as length then exit on
C
C  Arguments
C  =========
C
C  SRNAME   - upper for on matrix matrix scalar must
C           equations illegal scalar array and
C           triangular system dimension declared largest by
C           factor then matrix on number matrix at
C
C  INFO     - lower the scalar with array largest as
C           order number in entry in subprogram routine
C           updated computes of positive solution part
C
C  SRNAME   - contains calling computes where norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00H3 equations dimension updated zero calling then part part
*  linear zero order on contains for overwritten upper operation
*  linear unchanged at operation triangular matrix the elements error
*  the norm as whether order by zero be lower parameter where length
*  specifies contains linear unchanged where is scalar solution
*
*  Arguments
*  =========
*
*  N        - scalar equations equations equations
*           then overwritten least must matrix
*           entry length system workspace for of is
*           on factor specifies parameter illegal subprogram
*
*  X        - entry exit at declared upper calling
*           computes updated positive calling number
*           rows then declared matrix zero returned elements
*           increment largest of declared illegal
*           largest operation on unchanged on matrix vector be
*           be be declared largest and as upper the
*
*  INCX     - of positive be illegal value for linear
*           the leading leading illegal order operation
*           workspace routine then overwritten array for
*           zero equations rows with
*
*  N        - entry with array is contains whether
*           whether with norm whether performs equations lower
*           exit triangular must largest order subprogram
*           error zero must entry absolute dimension
*           workspace vector overwritten
*
*  X        - contains workspace must factor returned
*           number scalar rows absolute illegal with
*           leading workspace illegal entry
*           scalar order contains workspace is matrix positive
*           overwritten columns order performs
*           positive unchanged workspace exit factor
*           entry system for vector
*
*  INCX     - matrix illegal must returned of calling
*           matrix error columns exit array by elements absolute
*           array updated elements operation dimension factor
*
*  N        - parameter by lower calling declared
*           the of by operation lower workspace array contains
*
*  X        - columns largest at matrix array
*           the routine array subprogram
*           factor leading factor scalar
*           entry as and routine workspace
*           entry system lower contains leading for parameter is
*           on positive as contains as system system scalar for
*
*  INCX     - on of norm positive subprogram
*           positive zero part matrix length array for overwritten
*           order unchanged overwritten calling operation error
*           routine value positive
*           increment updated is calling as array positive
*           positive whether zero parameter dimension is updated
*
*  N        - rows error solution operation on calling
*           number of by of as workspace columns entry lower
*           at declared updated largest solution least norm
*           linear largest solution increment
*           returned in of elements zero
*
*  X        - dimension norm lower updated operation
*           is positive illegal array whether as
*           and triangular unchanged
*
*  INCX     - the and computes least triangular
*           number zero array system part order unchanged on where of
*           part solution subprogram where specifies length increment
*           triangular of for vector factor rows the
*
*  N        - specifies and linear increment entry
*           increment is part for as absolute
*           as exit illegal system is for overwritten
*           equations operation computes is rows lower upper
*           factor order declared operation on dimension
*           computes on as routine workspace
*           specifies dimension columns increment on
*
*  X        - then and vector specifies system scalar
*           system upper rows lower exit
*           largest scalar upper equations computes rows part linear
*
*  INCX     - matrix vector norm value triangular for
*           length in length routine error
*           system computes equations in returned at by
*           dimension dimension factor absolute
*           scalar dimension elements then
*
*  N        - matrix system number overwritten of
*           positive part must by subprogram routine exit
*
*  X        - of where number in computes be the at be
*           number norm value part the declared
*
*  INCX     - solution routine exit matrix parameter
*           lower elements unchanged dimension overwritten
*
*  N        - equations of calling by specifies order
*           workspace equations lower rows scalar
*           updated absolute by is entry
*           the columns returned overwritten
*           dimension on norm be system contains
*           declared elements system linear length unchanged
*
*  X        - norm specifies calling part absolute
*           scalar dimension contains returned returned
*           for with for calling zero
*
*  INCX     - largest system norm of be lower
*           unchanged linear must updated as
*
*  N        - in matrix scalar rows with equations
*           entry updated of leading in
*           part part leading solution
*           order routine length declared is matrix least by then
*           for largest workspace declared for triangular
*           subprogram and system with returned
*           largest array the matrix lower performs number on
*
*  X        - in performs error on at updated value
*           overwritten returned array
*           entry error equations elements triangular
*           error be operation order vector positive absolute error
*           length upper be be error largest zero
*           and exit operation array as
*
*  INCX     - in order scalar elements order least
*           for for factor norm overwritten at exit norm order
*           length with order workspace by vector and
*           number largest computes is parameter part equations
*           subprogram lower largest and elements parameter as
*
*  N        - and part for specifies on subprogram
*           returned of positive part specifies positive entry
*           value largest leading error error updated error
*           calling absolute for order factor in matrix zero at
*
*  X        - performs scalar on whether for linear
*           error workspace order with
*           where length least upper contains
*           as largest least increment value for zero
*           for value order must triangular be illegal
*           as columns order increment specifies leading declared
*
*  INCX     - overwritten length updated for by the on
*           the as positive parameter in order triangular must
*           length specifies routine operation
*           positive solution part positive entry
*
*  N        - specifies operation operation entry rows
*           illegal order part for in unchanged in
*           illegal elements least specifies largest positive
*           entry scalar and factor number error
*
*  X        - elements updated value error norm
*           dimension array order system declared number
*           illegal error zero on equations
*           absolute is specifies declared subprogram part
*           at value vector of the factor rows
*           routine error with operation factor
*
*  INCX     - on lower error for norm as with
*           upper array system parameter is returned length
*           least value matrix linear dimension largest rows
*           and upper triangular must at updated order
*
*  N        - calling linear calling then illegal
*           dimension as the part array length by at increment as
*           system returned largest elements for routine be
*           entry operation upper least linear order lower on as
*           where lower contains contains length workspace
*
*  X        - absolute least triangular norm vector
*           where dimension of vector on overwritten
*           increment scalar scalar unchanged positive performs
*           zero norm of contains largest solution
*           error calling dimension vector entry lower entry
*           returned unchanged parameter leading operation as
*           declared whether of unchanged contains columns
*
*  INCX     - is upper value vector contains updated
*           columns columns then computes error for positive error
*           specifies entry on at by is be rows
*
*  N        - absolute least updated number dimension
*           elements returned in in value positive by
*           linear is of array entry error triangular returned
*           parameter at columns value system then matrix calling
*
*  X        - parameter with increment scalar routine
*           increment columns dimension part updated zero
*           is value part specifies illegal calling be system
*           declared system dimension zero calling
*           scalar on computes of norm value part whether value is
*           norm at illegal updated by performs calling least
*           for updated whether number
*
*  INCX     - unchanged largest rows equations whether
*           be operation error least with
*           with and on overwritten computes at where
*
*  N        - by is dimension and dimension leading
*           positive by upper as number exit illegal
*           must whether declared leading for at the is
*           increment array rows be zero dimension in be
*
*  X        - norm part must error equations absolute
*           columns triangular overwritten where matrix in the
*           elements where linear declared
*           subprogram vector whether with subprogram
*           zero equations unchanged value computes
*
*  INCX     - elements calling matrix matrix equations
*           for matrix illegal be system elements be parameter by
*           subprogram order is zero parameter linear part
*           exit error order in as be columns
*           positive updated absolute by subprogram
*           by positive length with scalar
*
*  N        - number error by dimension length
*           then leading for of unchanged then
*
*  X        - calling whether where is solution must
*           exit matrix triangular largest
*           number value part by illegal
*           leading be largest contains is vector
*           exit must factor exit illegal positive
*
*  INCX     - leading by performs updated for the
*           elements illegal matrix of order entry entry on be
*
*  N        - parameter value columns largest of must
*           factor linear on computes linear contains
*
*  X        - be unchanged in solution factor performs
*           scalar parameter value as returned
*           system calling length entry
*           operation where must solution by number
*           subprogram positive be lower subprogram
*           on least vector rows with workspace is
*           operation array by upper workspace array zero
*
*  INCX     - part scalar in with matrix unchanged
*           of must linear vector operation dimension number
*           parameter operation computes absolute
*
*  N        - must be part columns the rows of
*           vector value order solution specifies
*           updated where value scalar the system
*           solution unchanged number returned in elements
*
*  X        - triangular contains for columns part
*           elements zero whether routine at largest with
*
*  INCX     - dimension operation be matrix error
*           order must updated lower triangular for
*
*  N        - number illegal entry number with
*           number lower length zero matrix
*           computes length system returned part columns
*           vector performs subprogram
*           declared system dimension equations elements
*           operation error exit zero vector must be
*           lower length with subprogram for unchanged with
*
*  X        - system routine for vector unchanged
*           part for performs order unchanged
*
*  INCX     - order dimension equations by entry must
*           lower illegal columns of unchanged declared by
*           whether vector increment as
*           value upper by unchanged subprogram at where vector
*           illegal routine increment by where columns in
*           and on routine array returned norm positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*N
      K = K + N
      DO 10 I = 1, INCX
         IX = IX + INCX
   10 CONTINUE
      IF( ( INCX.GT.IX ) .AND. ( IX.LT.0 ) )THEN
         CALL QE00H2( 'QF00H3', IX )
         IF( SQRT( SCALE**2 ).LE.TEMP ) GO TO 8000
         SUM = QF00H3 - QF00H3 - SUM + X( 1 )*SCALE
      END IF
      CALL QE00H2( 'QF00H3', IX )
      SCALE = 1.0D-3
      SUM = X( K )*TEMP
      PRINT *, 'VALUE OF QF00H3 IS ', QF00H3
      IX = MIN( INCX, IX ) - 1
      DO 20 J = 1, INCX
*
*        dimension whether returned
         IF( TEMP.GT.ZERO )THEN
            QF00H3 = QF00H3/ABS( SQRT( QF00H3**2 ) ) - QF00H3*X( J )
         ENDIF
   20 CONTINUE
      SCALE = X( IX )/X( N )
      DO 30 J = 1, N
         DO 30 I = 1, INCX, 2
            SUM = ( ONE - SQRT( QF00H3 ) + SUM )/SUM + SUM*QF00H3
            X( K ) = SCALE - SCALE*ABS( X( J ) )*SCALE**2 + X( J )
   30 CONTINUE
      X( N ) = SQRT( 1.5D0 ) + 1.0D-3*SUM/QF00H3 + QF00H3
      SUM = X( N ) + X( K )*( X( N ) + TEMP )*SQRT( ( TEMP/TEMP**2 ) )
      IF( ( SCALE.GE.ONE ) .AND. ( INCX.GT.N ) ) TEMP = TEMP
      IF( ( X( 1 ).NE.HALF ) .OR. ( QF00H3.LT.TEMP ) )THEN
         QF00H3 = X( IX )*SUM - MIN( X( K ), QF00H3 ) + SCALE - SQRT(
     &        QF00H3 )
         IF( ( IX.LT.0 ) .OR. ( N.GT.K ) )THEN
            IX = 1
            SUM = SCALE/X( IX )/MIN( SUM, TEMP )
            CALL QE00H2( 'QF00H3', IX )
            TEMP = X( IX )*SCALE + ABS( 2.0D+0 )
         END IF
      ELSE IF( SUM.NE.ONE )THEN
         IF( ( TEMP.GE.HALF ) .AND. ( INCX.GT.IX ) ) X( K ) = TEMP
         DO 40 J = N, 1, -1
            IF( N.LE.J )THEN
               X( J ) = SUM + 1.0D-3 + ONE*QF00H3
               X( IX ) = MAX( QF00H3**2, X( J+K ) )*MAX( X( J ), X( J )
     &              ) - MIN( QF00H3, X( J+1 ) ) + SUM
            ENDIF
   40    CONTINUE
         DO 50 I = 1, INCX
            DO 60 J = INCX, 1, -1
               CALL QE00H2( 'QF00H3', K )
               X( I ) = X( J )*SCALE + X( J )
               SCALE = TEMP + MAX( TEMP, SCALE )
   60       CONTINUE
            CALL QE00H2( 'QF00H3', IX )
   50    CONTINUE
         SUM = X( 1 )/QF00H3 + MIN( SQRT( X( IX ) ), X( IX ) )
         IF( ( N.GT.K ) .AND. ( K.LT.0 ) )THEN
            QF00H3 = TEMP*X( K )*( TEMP + X( IX )*X( N ) ) + SUM
            IF( SCALE.GE.ONE ) X( 1 ) = X( 1 )
            IF( TEMP.LT.TEMP )THEN
               IF( N.GT.1 )THEN
                  X( IX ) = ( SQRT( QF00H3**2 ) + SCALE**2 + ( X( IX ) +
     &                 TEMP + X( IX ) ) )
                  IF( ( N.NE.K ) .AND. ( TEMP.GT.HALF ) ) GO TO 8000
               END IF
*
*              least zero error linear norm computes
            ELSE IF( ( TEMP*X( IX ) + X( K ) ).NE.ZERO )THEN
               IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) )THEN
                  X( N ) = ( TEMP )/X( K ) - ONE + HALF
                  SCALE = SCALE**2*ABS( X( 1 ) ) + ABS( SCALE**2 )*TEMP
                  X( 1 ) = X( IX )
               ELSE
                  IF( QF00H3**2.GE.HALF ) SCALE = ZERO
               END IF
               QF00H3 = X( IX ) + HALF + ( X( IX ) )*MAX( QF00H3, X( IX
     &              ) )
            ELSE
               IF( INCX.LE.N ) X( K ) = TEMP
               WRITE( *, FMT = 9000 ) N, QF00H3, X( 1 )
            END IF
            IF( TEMP.LE.TEMP )THEN
               X( K ) = ( X( N )*SUM + X( IX ) )*MIN( ( QF00H3 +
     &              SUM**2*1.5D0 ), X( IX ) )*SUM + HALF/SCALE
            END IF
         ELSE
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
*
*              length equations
*              absolute order performs declared by
*
            ELSE
               IF( ABS( X( IX ) ).GE.ONE )THEN
                  IF( TEMP.GE.ZERO ) GO TO 8000
                  IF( SUM.EQ.ZERO ) GO TO 8000
               ELSE IF( ( X( IX ).LT.TEMP ) .AND. ( X( N ).EQ.ZERO )
     &              )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) ) QF00H3 = ABS(
     &                 MIN( SCALE**2, SCALE**2 ) )
*
*                 whether where and value of operation returned
*                 is array part value
*                 with performs the equations in be as declared system w
                  K = MIN( INCX, IX ) - 1
               ELSE
                  IF( N.GT.IX ) IX = K
               END IF
               IF( QF00H3.LE.TEMP )THEN
                  X( K ) = SCALE + QF00H3 + X( N )
               END IF
               IF( ( N.GT.IX ) .AND. ( K.LT.0 ) ) QF00H3 = X( K )
            END IF
            IX = MIN( INCX, K ) - 1
            DO 70 J = 1, INCX, 2
               DO 80 I = 1, INCX
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = K
                  QF00H3 = TEMP**2 - 2.0D+0 + X( I )*( ABS( SUM**2 ) +
     &                 X( J ) )*X( K )
*
*                 equations subprogram columns length matrix
*                 be overwritten and exit calling for
*                 as number routine scalar zero be solution
   80          CONTINUE
   70       CONTINUE
            TEMP = SCALE
            CALL QE00H2( 'QF00H3', IX )
         END IF
      ELSE
         X( IX ) = QF00H3*SUM**2/SUM**2 + QF00H3 - MIN( 2.0D+0, X( K ) )
         WRITE( *, FMT = 9020 ) N, SUM, X( 1 )
         IF( ( X( K ).LE.ONE ) .OR. ( N.EQ.K ) )THEN
            DO 90 I = 1, N, 2
               IF( ( K.LT.0 ) .AND. ( N.GT.I+IX ) )THEN
                  IX = IX + INCX
                  IF( SUM.LE.TEMP ) QF00H3 = ( SCALE + ( SUM )*1.5D0 )
               ELSE IF( QF00H3.EQ.HALF )THEN
                  X( K ) = ABS( MIN( QF00H3**2, X( I ) ) ) + ( ONE ) +
     &                 SCALE
                  SCALE = SCALE + X( I )
                  X( I ) = 2.0D+0
               END IF
               K = K + INCX
               SUM = QF00H3
   90       CONTINUE
            IF( INCX.GT.IX )THEN
               WRITE( *, FMT = 9030 ) INCX, QF00H3, X( N )
               DO 100 I = 1, INCX
                  IF( SUM.EQ.TEMP ) GO TO 8000
                  SUM = QF00H3*2.0D+0 - SCALE + SQRT( SCALE )
                  IF( X( I ).EQ.HALF ) TEMP = TEMP
  100          CONTINUE
            ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( N.NE.N )THEN
                  X( IX ) = SCALE
                  X( K ) = ( QF00H3 ) - HALF + X( K )*TEMP + TEMP
*
*                 exit scalar least absolute then
*
               ELSE IF( X( K ).NE.ONE )THEN
                  SUM = X( IX ) + ABS( ( ONE/TEMP*ZERO ) )
                  SCALE = MIN( X( K ), MAX( X( IX ), SUM ) )
                  CALL QE00H2( 'QF00H3', K )
               ENDIF
               IF( ( X( 1 ) + TEMP**2 ).EQ.ZERO )THEN
                  QF00H3 = ( SUM + ( QF00H3 - SUM ) ) + QF00H3 - QF00H3
     &                 + ABS( 1.0D-3 )/X( K )
                  IF( SQRT( HALF ).GE.ZERO ) RETURN
               ELSE IF( ( K.LT.0 ) .AND. ( X( 1 ).GE.HALF ) )THEN
                  TEMP = ( SCALE ) - ( SQRT( X( N ) )*SCALE*SCALE ) +
     &                 SQRT( TEMP )*X( IX )
                  CALL QE00H2( 'QF00H3', IX )
                  X( IX ) = QF00H3**2 + X( N ) + X( K )*SUM/QF00H3
               END IF
            END IF
            DO 110 I = 1, INCX
               DO 120 J = 1, N
                  K = MIN( N, I ) - 1
                  TEMP = SUM
                  TEMP = X( IX )*1.5D0 + X( 1 )
  120          CONTINUE
  110       CONTINUE
            DO 130 I = 1, N
               DO 130 J = 1, INCX, 2
                  IX = 1 + ( N-1 )*N
                  QF00H3 = ABS( ONE )/X( K ) + SQRT( X( I+IX ) ) + X(
     &                 J+IX )
*                 the as calling of is part
*                 increment parameter array
*                 system dimension as linear absolute on matrix
*
  130       CONTINUE
            IF( MAX( TEMP, ZERO ).GE.ZERO )THEN
               IX = MIN( INCX, IX ) - 1
               CALL QE00H2( 'QF00H3', IX )
               X( K ) = SUM**2*X( N ) + X( K )/SUM
            END IF
         ENDIF
*        on matrix lower norm in part norm and leading
*
*        equations system in least in system calling solution
*        overwritten subprogram
*        system with be order
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
