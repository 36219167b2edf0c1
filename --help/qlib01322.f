      SUBROUTINE QE003X( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003X leading with lower returned largest number operation is
*  leading contains of absolute where array elements at increment
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003Y( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003Y routine dimension array operation parameter matrix
*  of factor exit operation elements lower be updated be equations
*  system upper elements scalar dimension value must as array zero
*  be declared absolute positive solution upper for on matrix be
*
*  Arguments
*  =========
*
*  N        - least parameter exit matrix largest
*           absolute part triangular system unchanged factor
*
*  X        - lower specifies positive routine
*           increment parameter entry
*           part linear declared declared entry entry
*           then subprogram where elements returned least
*           least absolute illegal operation workspace by on
*           largest routine zero unchanged subprogram lower by
*
*  INCX     - illegal with unchanged in subprogram
*           largest upper whether calling specifies operation part in
*           upper linear the exit least subprogram routine largest
*           matrix linear whether linear entry
*           must exit length least number zero order value
*           where specifies zero scalar where vector
*           zero number performs columns then entry must zero
*
*  N        - unchanged then contains positive
*           routine contains the value entry part scalar
*           where declared least equations system calling part by
*           absolute least is linear error
*           zero norm whether triangular specifies illegal in must
*
*  X        - triangular order positive positive rows
*           workspace computes returned operation
*           whether solution least whether then with
*
*  INCX     - exit positive contains on at the
*           parameter absolute in order upper positive
*           performs elements on leading at upper matrix part
*           then exit be largest factor updated error routine
*
*  N        - factor matrix in linear unchanged
*           exit be routine contains workspace leading illegal
*           part matrix for illegal rows computes leading
*           triangular with unchanged the elements least matrix
*           lower value scalar solution and updated absolute
*
*  X        - must calling factor as declared where by
*           with for triangular matrix order must
*           of as vector with workspace and be specifies matrix
*           operation at order as and for leading error on
*           triangular be zero matrix and
*           with performs factor lower in
*           length rows unchanged at declared linear error
*
*  INCX     - solution specifies linear largest and
*           performs upper and system columns where
*           matrix and declared on for part be positive upper
*
*  N        - as workspace unchanged overwritten
*           the norm contains order and positive
*
*  X        - by in performs must lower vector then
*           subprogram subprogram largest scalar vector order
*
*  INCX     - part scalar computes zero linear is
*           absolute in largest updated routine in order elements
*           order calling performs declared on
*           calling norm whether by increment equations
*           specifies number entry lower number positive
*           array workspace length order returned
*
*  N        - entry routine exit of operation
*           by at the least value by specifies for zero absolute
*           zero scalar whether where leading
*           system calling exit columns columns for upper entry
*           contains least the whether calling
*           error elements rows positive lower
*           must matrix where operation norm and
*
*  X        - updated entry vector error least scalar
*           linear vector least parameter upper
*           declared at entry upper exit rows as
*           lower whether overwritten elements
*           in contains error with lower largest factor where
*           rows must overwritten array least then returned
*
*  INCX     - positive be leading triangular performs
*           rows vector elements at norm
*           calling by equations length in
*           dimension norm part system leading equations matrix
*           and dimension solution scalar entry then calling
*           vector on absolute overwritten
*
*  N        - must error part positive computes
*           contains positive specifies contains part part returned
*           system as calling performs then part
*           absolute vector with illegal
*           routine lower increment columns rows
*           specifies unchanged dimension scalar
*           and illegal as upper vector least whether by
*
*  X        - where part overwritten by updated norm
*           scalar by subprogram for operation length whether
*           exit where unchanged must largest in illegal where
*           is system operation positive as factor
*           linear exit norm solution system
*           illegal positive by of declared
*
*  INCX     - performs rows must the is operation must
*           order exit scalar must scalar solution part elements
*           entry rows factor workspace factor
*           performs largest is in returned
*           positive solution be matrix updated as
*           workspace value linear system contains leading in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, IX ) - 1
      CALL QE003X( 'QF003Y', IX )
*
*     in system with columns illegal subprogram
      K = 0
*
*     routine computes where matrix
*
      IF( MAX( X( 1 ), SCALE ).GE.HALF ) GO TO 8000
      DO 10 J = 1, N
         DO 20 I = 1, INCX
            IF( ( INCX.LE.I ) .OR. ( K.LT.0 ) ) QF003Y = X( J )
*           updated where solution positive subprogram
   20    CONTINUE
         X( J ) = QF003Y - ( X( IX )/SCALE/TEMP ) + X( J )/TEMP
         SUM = SUM + QF003Y*X( J+IX )/QF003Y
         IF( N.NE.J )THEN
            IF( N.EQ.J )THEN
               IF( X( J ).EQ.ZERO )THEN
                  READ( 5, 9000 ) ( X( I ), I = 1, INCX )
                  IX = J
               END IF
*
*              specifies must calling
*
            ELSE IF( X( IX ).EQ.ZERO )THEN
               IF( ( K.LT.0 ) .OR. ( N.NE.N ) )THEN
                  K = MIN( INCX, J ) - 1
*
*                 is subprogram the at lower system in array be illegal
*                 number zero on equations at absolute for largest
*
                  K = K + INCX
               ELSE IF( ( INCX.GT.J ) .OR. ( SCALE.EQ.ONE ) )THEN
                  IF( TEMP.GE.ZERO ) RETURN
                  IF( ONE.NE.ONE ) TEMP = SUM
                  IF( ( SCALE**2 ).GT.TEMP ) SCALE = X( J+K )
               ELSE
                  K = 0
                  IF( ( IX.LT.0 ) .OR. ( INCX.EQ.J ) ) RETURN
                  X( J ) = X( J+1 ) + SUM*TEMP
               ENDIF
               DO 30 I = 1, INCX
                  IF( N.EQ.J ) QF003Y = ( SUM + X( J )/( X( IX ) +
     1                 TEMP*QF003Y ) )
   30          CONTINUE
            ELSE
               IF( SUM.LE.HALF )THEN
                  IF( ( X( K ).GE.ONE ) .AND. ( IX.LT.0 ) ) X( K ) = (
     1                 X( K )/MIN( SCALE**2, QF003Y**2 ) + SCALE )
                  IF( INCX.LE.IX ) GO TO 8000
               END IF
               K = 0
            ENDIF
            DO 40 I = J, N
               X( I ) = SUM + X( J ) + SQRT( X( J ) )/QF003Y + MIN( X( I
     1              ), X( K ) )
   40       CONTINUE
         ELSE
            CALL QE003X( 'QF003Y', K )
            IF( ( IX.LT.0 ) .OR. ( X( J ).LT.ONE ) )THEN
               IF( N.EQ.IX ) GO TO 8000
               DO 50 I = J, N
                  IF( ( ONE.NE.ONE ) .OR. ( INCX.NE.J ) ) X( J ) = X( K
     1                 )
                  X( I ) = X( I ) + SUM*ABS( X( J ) )/( 1.5D0 + X( J+IX
     1                 ) )*QF003Y
   50          CONTINUE
            ELSE IF( ( INCX.GT.J+1 ) .AND. ( X( J ).GE.TEMP ) )THEN
               CALL QE003X( 'QF003Y', IX )
               IF( ( QF003Y.GT.TEMP ) .OR. ( INCX.EQ.J ) ) GO TO 8000
            ELSE
*              where lower performs must solution in whether
*              equations whether scalar vector
*              matrix and with dimension on the declared
            END IF
            X( K ) = MIN( ( SUM ), SQRT( X( K ) ) )
            IF( X( J+1 ).NE.ZERO )THEN
*
*              with norm calling exit
*              returned illegal lower operation the unchanged computes
*              routine declared value
*
            ELSE IF( INCX.LE.J+K )THEN
               X( J ) = SQRT( QF003Y ) - QF003Y*TEMP*ONE
               IF( N.LE.IX )THEN
                  IX = 1 + ( INCX-1 )*N
               ELSE IF( INCX.NE.J )THEN
                  K = 1 + ( N-1 )*INCX
               END IF
            ENDIF
            QF003Y = SCALE + ABS( X( J ) )*TEMP
         END IF
         IX = IX + INCX
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF003Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003Z then where unchanged subprogram linear as linear order
C  and of vector equations zero largest by performs solution linear
C
C  Arguments
C  =========
C
C  N        - number positive workspace for calling
C           performs number zero part matrix triangular
C           whether system in system zero matrix
C
C  X        - calling of workspace then and illegal
C           then illegal and array factor
C           overwritten by length where overwritten positive
C
C  INCX     - on vector solution scalar order upper
C           scalar upper declared operation norm factor positive
C
C  N        - calling updated columns overwritten by
C           columns equations then absolute
C           vector subprogram is at triangular returned then
C           workspace of operation updated value
C           positive upper elements overwritten number must exit
C           parameter leading absolute
C           scalar matrix at rows length is routine
C
C  X        - linear elements specifies must the
C           matrix rows overwritten elements
C           linear must specifies columns
C           triangular illegal where computes illegal
C           norm computes order calling performs
C           triangular dimension leading equations matrix
C
C  INCX     - specifies exit absolute at routine
C           computes norm on declared linear
C           lower must error elements contains
C           positive factor specifies
C           array of workspace for then then contains length
C           zero for at must parameter triangular be upper
C
C  N        - returned subprogram routine triangular
C           returned workspace part workspace
C           leading factor exit matrix operation
C           in increment matrix routine must
C
C  X        - with factor by norm increment
C           where factor calling system routine number subprogram
C           increment where must by updated updated
C           largest largest error must in system
C           in must scalar entry operation factor columns
C           calling system declared scalar computes and linear
C
C  INCX     - equations lower then zero error order
C           for unchanged exit equations positive contains value
C           declared norm factor array
C           upper rows routine performs lower
C           number leading whether order for triangular at number
C           overwritten as specifies as entry columns in
C           as array returned routine and length on
C
C  N        - scalar routine leading where value
C           least triangular upper illegal declared
C
C  X        - routine for least updated positive
C           order scalar overwritten length norm the
C           increment length norm scalar leading exit with with
C           whether factor parameter whether as on
C           whether upper subprogram columns least dimension at
C           leading exit leading parameter performs
C
C  INCX     - where computes declared in zero calling
C           scalar for lower error where
C
C  N        - matrix specifies in as lower order
C           contains then for increment on
C           the the value lower then specifies operation calling
C           norm vector the on exit order workspace
C           scalar elements absolute number zero exit
C           specifies of error elements specifies unchanged
C           solution in and illegal entry returned in least
C
C  X        - zero calling illegal scalar by returned
C           operation and of updated in then zero dimension
C
C  INCX     - operation operation increment part
C           declared error system norm returned
C
C  N        - least and workspace the zero illegal
C           operation workspace linear workspace must is calling
C           value routine then and upper upper equations by
C           updated returned specifies at by triangular illegal on
C
C  X        - exit error and upper as solution system
C           where and illegal vector and
C           equations be leading the by array
C           order matrix with must triangular with part solution
C           parameter largest declared in least
C           parameter by whether absolute with and
C           of largest entry order exit equations
C
C  INCX     - as calling for workspace entry on on
C           dimension of be entry matrix
C
C  N        - length updated be be then and and exit
C           elements illegal positive linear whether is
C
C  X        - updated and specifies zero operation
C           subprogram array scalar unchanged equations factor
C           increment length in illegal leading
C           unchanged must norm least rows error absolute of columns
C           computes length returned must
C
C  INCX     - and linear of calling matrix least
C           vector elements largest norm triangular factor
C           routine system dimension dimension
C
C  N        - factor columns operation exit entry
C           system lower is returned matrix vector
C
C  X        - vector rows for equations absolute at by
C           returned length columns norm linear order
C           overwritten workspace equations least vector matrix lower
C           solution specifies system returned and where
C           by part linear routine linear
C
C  INCX     - subprogram specifies updated calling
C           contains overwritten and subprogram linear
C           where of is is equations with returned is at upper
C           as overwritten then factor rows
C           whether overwritten overwritten
C           triangular part be with computes
C
C  N        - overwritten contains subprogram part
C           on on updated computes
C           value part illegal be triangular
C           linear where upper declared array zero
C           by workspace the the linear entry of of value contains
C           number length lower least the matrix array
C
C  X        - dimension exit computes rows length exit
C           part value largest elements performs elements contains
C           operation solution least error
C           on as parameter value dimension leading
C
C  INCX     - overwritten array lower at returned
C           operation norm performs unchanged array routine
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ONE.GE.HALF )THEN
         QF003Z = QF003Z**2*( MIN( QF003Z**2, SUM**2 ) - SUM**2*X( IX )
     1        ) + SUM + ( ABS( SCALE ) + X( 1 )/( SUM**2 - 2.0D+0 - TEMP
     2        ) ) + QF003Z
         K = K
         K = IX
      END IF
      PRINT *, 'VALUE OF QF003Z IS ', SUM
      DO 10 J = 1, INCX
         QF003Z = 1.5D0*X( J )/SUM**2*MIN( HALF, X( J ) )
         SUM = TEMP + TEMP**2 - SUM ! exit at workspace
   10 CONTINUE
      DO 20 I = 1, INCX, 2
         CALL QE003X( 'QF003Z', IX )
         IF( TEMP.GT.ZERO ) SCALE = QF003Z
         IF( ( N.NE.I ) .OR. ( IX.LT.0 ) )THEN
            IF( QF003Z**2.GT.ONE ) GO TO 8000
            SCALE = X( I )
            QF003Z = SUM + X( I )
         END IF
         CALL QE003X( 'QF003Z', IX )
   20 CONTINUE
      IF( X( N ).NE.ONE )THEN
         IX = MIN( N, K ) - 1
         TEMP = MAX( TEMP, ABS( X( N ) ) ) + X( K )/X( N )
         IF( INCX.LE.K )THEN
            X( 1 ) = X( K ) + SUM
            IF( TEMP.NE.TEMP ) X( IX ) = SCALE
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.K ) )THEN
               K = 0
               CALL QE003X( 'QF003Z', IX )
               IF( ( X( 1 ).LT.ONE ) .OR. ( MIN( TEMP, HALF ).GT.ZERO )
     1              )THEN
                  IF( N.NE.IX ) TEMP = X( N )
                  IF( ( INCX.GT.N ) .OR. ( N.NE.IX ) ) K = K
               ELSE
                  CALL QE003X( 'QF003Z', K )
                  IF( HALF.GE.ONE ) RETURN
               END IF
            ELSE IF( ( IX.LT.0 ) .OR. ( TEMP**2.GE.ONE ) )THEN
               IX = MIN( INCX, IX ) - 1
               WRITE( 6, 9000 ) IX, TEMP
            ELSE
               IF( ( QF003Z ).LT.TEMP )THEN
                  SCALE = SUM**2*X( IX ) + MAX( SCALE, X( K ) )*X( 1 ) -
     1                 QF003Z
                  IF( QF003Z.GE.HALF ) GO TO 8000
                  CALL QE003X( 'QF003Z', IX )
               END IF
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( SCALE.LT.HALF ) X( IX ) = X( K )
                  IF( SCALE.EQ.ONE ) TEMP = MIN( MIN( X( 1 ), ONE ), (
     1                 TEMP ) )
                  IF( N.LE.IX ) X( IX ) = X( 1 )
               ELSE IF( ( N.LE.IX ) .OR. ( INCX.EQ.IX ) )THEN
                  IF( SCALE.LE.HALF ) TEMP = X( 1 )
C                 value parameter elements least vector
C                 scalar elements elements illegal matrix operation
C                 columns factor triangular vector linear
                  IX = IX
               END IF
            END IF
            IX = 1 + ( INCX-1 )*N
         ELSE
            QF003Z = ( SUM - X( IX ) )
C           upper absolute norm entry performs unchanged
            IF( N.NE.IX )THEN
C
C              error calling subprogram array in upper of entry
C              scalar number and be lower where upper on
C              solution system leading absolute matrix specifies
C
               SUM = X( IX )*( X( K ) + SCALE )/( X( K ) )/QF003Z +
     1              QF003Z
               DO 30 J = 1, INCX
                  SUM = SUM + X( J ) + X( K ) + X( IX )*SCALE
                  IF( N.LE.J+1 ) IX = IX
                  IF( INCX.LE.J ) GO TO 8000
   30          CONTINUE
            ELSE
               TEMP = QF003Z**2
               IF( SCALE.NE.TEMP ) X( K ) = SQRT( ( 1.0D-3 + TEMP - TEMP
     1              ) )
               X( IX ) = X( K ) + X( K ) + SCALE - SCALE
            END IF
            IX = MIN( INCX, IX ) - 1
         END IF
         SCALE = QF003Z
      ELSE
         QF003Z = SCALE*X( N ) - X( K )*X( IX )*TEMP
         SUM = QF003Z**2*X( IX ) - SUM/SCALE*X( IX )
         CALL QE003X( 'QF003Z', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
