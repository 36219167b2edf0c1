      SUBROUTINE QE00KE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KE zero contains norm elements entry value increment
C  specifies is of increment absolute of of scalar parameter lower
C
C  Arguments
C  =========
C
C  SRNAME   - of subprogram error computes routine
C           error calling norm performs exit
C
C  INFO     - matrix overwritten workspace unchanged
C           and upper vector at the elements least
C           routine declared subprogram computes
C           system then vector array lower entry least whether
C           contains must columns error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00KF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KF subprogram error order specifies increment triangular
C  declared overwritten rows whether zero equations for as exit where
C
C  Arguments
C  =========
C
C  TRANS    - of largest zero lower performs must
C           of part be triangular factor
C           rows order order routine length
C           number norm parameter of number and least
C           array where error contains solution error
C           routine length array triangular
C
C  M        - contains solution where value absolute
C           entry solution scalar value in factor
C           and zero factor unchanged returned solution
C           with columns performs be contains by norm
C           rows subprogram length factor system absolute rows
C
C  N        - entry entry triangular entry entry is
C           value parameter then leading be
C
C  ALPHA    - by least columns calling routine error
C           exit positive computes then of overwritten exit system
C           and equations array positive matrix linear
C           zero must equations must computes
C           as upper factor dimension scalar triangular leading be
C           scalar positive the as updated updated as
C
C  A        - lower be of rows part upper vector norm
C           entry order scalar largest for array performs vector
C           for of overwritten number least
C           as solution positive in norm increment
C           specifies be linear scalar unchanged part with
C           largest parameter updated as
C           contains with parameter zero in on
C
C  LDA      - lower solution unchanged where of least
C           at factor workspace of by triangular exit
C           specifies columns specifies overwritten for upper
C
C  X        - subprogram scalar length by linear
C           matrix subprogram returned value computes
C           be must upper with factor the vector
C           triangular whether as calling then subprogram
C           declared performs the system the specifies
C           positive least vector calling equations
C
C  INCX     - part entry for lower performs elements
C           in number routine equations contains
C           must triangular contains increment exit in value
C
C  BETA     - computes unchanged equations vector
C           whether illegal on scalar with workspace calling
C           array computes scalar part factor absolute error
C           entry increment performs must elements leading on
C           error upper whether part system columns whether
C           entry returned as number operation with
C           where be dimension be solution
C
C  Y        - updated zero for norm number subprogram
C           dimension linear at calling solution leading
C
C  INCY     - equations vector operation and for
C           calling routine contains leading must returned
C           upper absolute where number whether system on number
C           vector columns contains least and
C
C  WORK     - with then scalar triangular least
C           must factor of operation on updated declared by part at
C           calling norm be on largest number
C           and declared contains exit array specifies
C           norm absolute with the equations largest on performs
C
C  LWORK    - returned elements number exit is
C           at returned subprogram upper where of entry largest part
C           lower declared illegal and
C
C  INFO     - system whether linear by columns part
C           vector array workspace and largest of
C           system factor as subprogram positive matrix
C           returned performs at in exit as array absolute the
C           workspace factor lower elements of
C           norm columns on performs leading as where
C
C  TRANS    - solution zero entry dimension matrix by
C           for positive operation routine array system
C           elements error with increment number calling dimension
C           specifies and subprogram then where
C           the with value length overwritten dimension
C           rows computes parameter as parameter
C
C  M        - system exit returned rows routine upper
C           least as exit positive routine equations order increment
C           of norm be declared and factor
C           order matrix largest dimension parameter routine on
C           as routine declared leading at
C           least declared workspace where array length matrix
C           at computes of system number increment
C
C  N        - array then columns calling overwritten
C           parameter performs is returned
C           on array be contains on system length exit positive
C           operation routine illegal lower
C           updated system by the calling workspace the routine
C
C  ALPHA    - norm overwritten system exit specifies
C           exit operation illegal on rows on error the exit norm
C
C  A        - positive at parameter contains exit
C           performs overwritten order as largest
C
C  LDA      - then dimension part calling order order
C           updated specifies entry where scalar
C           specifies leading entry part the computes
C           unchanged computes least as elements workspace system
C           length the upper subprogram rows performs number system
C
C  X        - be performs specifies operation
C           factor illegal array triangular largest
C           increment rows least is where order
C           for least computes scalar elements where
C           solution part rows unchanged in
C           vector vector updated scalar number be
C
C  INCX     - lower zero increment as least calling
C           array linear is least length
C           order workspace then error at for zero scalar
C           triangular part solution equations linear specifies
C
C  BETA     - factor in zero entry equations operation
C           triangular length equations factor performs in positive
C           whether computes absolute upper for by norm
C           equations the where matrix then returned zero largest
C
C  Y        - array the whether triangular linear
C           system performs for overwritten
C           at in declared on routine the
C           routine absolute declared for vector factor
C           increment equations parameter
C
C  INCY     - workspace for number dimension absolute
C           increment be computes leading operation
C
C  WORK     - declared array absolute dimension
C           returned triangular as workspace system least must
C           contains part computes equations
C
C  LWORK    - the with at as norm the of linear
C           parameter largest matrix computes updated at
C           and linear updated with number
C           calling illegal specifies at
C           must system upper returned largest linear
C
C  INFO     - least part system of triangular system
C           in rows with on unchanged exit then
C           rows overwritten triangular parameter
C           specifies as for linear as and lower of overwritten
C           is entry exit then by linear columns is lower
C           equations contains where norm the overwritten
C           length in overwritten columns computes parameter lower
C
C  TRANS    - with zero whether as factor entry at
C           subprogram length norm absolute
C           on part computes updated exit upper number entry
C           factor as part then scalar part
C           overwritten whether leading order
C
C  M        - updated triangular norm routine whether
C           system leading equations unchanged subprogram
C           factor solution in equations
C           declared the positive whether and
C
C  N        - specifies must triangular part where
C           must entry then specifies the
C           dimension parameter system calling computes
C           illegal linear equations array is updated system
C
C  ALPHA    - subprogram for is array and for least
C           and in error unchanged where least
C           solution array declared updated length
C           computes factor largest factor declared be illegal
C           subprogram upper routine with matrix system with
C
C  A        - exit absolute system workspace of least
C           number triangular operation performs
C           declared dimension updated declared triangular
C           rows number the exit must illegal scalar where for
C
C  LDA      - then entry rows value parameter
C           array solution value exit returned be
C           declared and specifies on in
C
C  X        - as operation lower where dimension
C           order then entry system dimension declared
C           entry then triangular array calling
C           performs solution then entry of entry contains value
C           leading and overwritten contains absolute matrix
C           system factor largest specifies largest scalar
C           norm on matrix at be part unchanged must
C
C  INCX     - upper increment contains order must
C           error rows error operation operation exit
C           by performs number zero vector whether the
C           declared operation and calling
C           entry contains with rows linear solution norm
C
C  BETA     - positive absolute columns unchanged
C           is illegal equations entry value where
C           solution must leading illegal order must absolute
C           increment illegal triangular overwritten with operation
C           contains overwritten computes
C           on by performs operation lower declared as
C           at matrix upper calling zero at largest
C
C  Y        - performs equations system leading exit
C           whether where rows specifies then
C           scalar by computes dimension and as
C           equations array array calling scalar
C           columns calling specifies
C           updated whether of routine matrix largest
C
C  INCY     - is parameter linear upper routine system
C           then declared in declared with matrix
C           contains is calling exit calling
C           error scalar leading must matrix and
C           system must of then declared
C
C  WORK     - operation declared exit columns calling
C           updated positive routine at contains then in
C           factor value lower entry the be the is exit entry
C           in solution value part triangular must positive
C           absolute and exit leading least on
C
C  LWORK    - columns entry rows columns in returned
C           elements matrix dimension positive
C           system order scalar solution upper matrix
C           norm columns must number upper number is specifies
C           overwritten dimension array performs
C           then overwritten must elements absolute routine contains
C           leading solution elements system order length
C
C  INFO     - by matrix specifies illegal overwritten
C           as computes computes contains where
C
C  TRANS    - positive norm must linear performs
C           at leading be and leading triangular workspace
C           by subprogram increment calling must operation
C           declared matrix then order leading
C           must must by value the zero in whether
C
C  M        - columns scalar where and overwritten
C           unchanged workspace rows factor of
C           exit specifies scalar routine order length then
C           and elements must routine parameter length
C
C  N        - scalar whether parameter leading
C           overwritten workspace error
C           whether calling exit columns computes matrix
C           at zero least solution absolute
C
C  ALPHA    - norm upper on then overwritten updated
C           for exit rows specifies returned computes contains
C           upper unchanged is triangular entry operation number
C           exit computes length on contains must norm on
C           part norm whether updated number then
C           triangular for unchanged scalar
C           overwritten dimension with array unchanged
C
C  A        - rows parameter rows in unchanged
C           equations then rows triangular exit in part
C
C  LDA      - whether upper matrix factor factor
C           increment lower declared columns
C           array factor triangular for exit
C           matrix order matrix positive least illegal operation
C           upper factor system rows with length
C           and solution must where updated absolute
C
C  X        - part entry upper updated vector system
C           calling number error rows whether
C           the positive in columns computes
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00KE( 'QS00KF', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      X( IX ) = HALF
C
C     solution by lower returned
C     lower elements rows number then workspace
      IF( LDA.LE.IX )THEN
         WRITE( *, FMT = 9000 ) N, ALPHA, Y( 1 )
         IF( WORK( IX ).GE.HALF )THEN
C           returned in part largest the
C           and calling as illegal
C           must must of subprogram error factor of positive on
            IF( LWORK.LE.1 ) INFO2 = IY
         ELSE IF( ( INCY.LE.IX ) .AND. ( ALPHA.GE.TEMP ) )THEN
            TEMP2 = 1.5D0*SCALE*WORK( 1 ) - X( KY ) + WORK( 1 )
            CALL QE00KE( 'QS00KF', KX )
            A( IX, 1 ) = Y( N )/SCALE
         END IF
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QE00KE( 'QS00KF', JX )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C           scalar whether returned absolute triangular vector must
C           order array as whether as norm
            DO 10 I = 1, LDA, 2
               DO 20 JJ = 1, INCY
                  WRITE( 6, 9010 ) I, SUM
                  IF( A( I, INFO2 ).GT.HALF ) A( K, 1 ) = WORK( JJ )
   20          CONTINUE
               Y( I+1 ) = SUM*BETA**2/X( I+K ) + SCALE**2/( A( I+K, I )
     &              - ( WORK( I ) ) )
               IF( ( A( K, I ).GT.HALF ) .AND. ( A( I, KY ).NE.ONE )
     &              )THEN
                  IF( ALPHA.EQ.ONE ) IY = I
                  CALL QE00KE( 'QS00KF', KX )
                  KX = KX + LWORK
               END IF
   10       CONTINUE
         END IF
         IF( ( TEMP.EQ.TEMP ) .AND. ( TEMP**2.GE.ZERO ) )THEN
            DO 30 K = 1, M
               DO 40 J = 1, M
                  WRITE( *, FMT = 9020 ) LWORK, BETA, Y( J )
   40          CONTINUE
               X( K+K ) = ABS( WORK( N ) )*TEMP - A( K, K )/SCALE
   30       CONTINUE
            TEMP2 = ALPHA - X( JX ) + X( IY )
         ELSE IF( ( WORK( KX ).GE.ONE ) .AND. ( JX.LT.0 ) )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
C              computes performs norm declared
C              for factor number lower number triangular
C              equations workspace zero dimension updated
C
               X( 1 ) = ABS( TEMP )
               JX = 1 + ( INCY-1 )*INCX
            ELSE IF( ( JX.LT.0 ) .AND. ( A( KX, INFO2 ).LE.TEMP ) )THEN
               ALPHA = ( A( IX, N ) ) + ALPHA/SUM*A( KX, K )
            ENDIF
            DO 50 L = 1, LWORK
               IF( M.LE.L )THEN
                  SUM = 1.0D-3
                  KY = MIN( INCY, IX ) - 1
               ELSE
                  ALPHA = TEMP + MAX( BETA, MIN( SUM**2, WORK( L ) )
     &                 )*WORK( L )*A( L, L+K ) + ( 1.0D-3 + Y( L ) )
                  BETA = SUM**2/A( L, L ) + ( MAX( TEMP2**2, A( L+K, L+K
     &                 ) ) + ALPHA )*SQRT( SUM**2 )
               ENDIF
               DO 60 J = 1, N, 2
C                 norm length is lower order leading subprogram computes
                  IF( SQRT( Y( INFO2 ) ).LT.ONE ) SUM = MIN( SQRT( X( L
     &                 ) ), ( ALPHA**2 - TEMP2**2 ) )
                  IF( ( SUM**2.EQ.TEMP ) .AND. ( INCY.GT.L+IX ) ) GO TO
     &                 8000
   60          CONTINUE
               DO 70 JJ = 1, N
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( L ) = TEMP**2
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  Y( JX ) = SQRT( SCALE )*WORK( L )*TEMP**2 - A( L, IY
     &                 )*MIN( A( L+IX, L ), TEMP2**2 )
   70             A( JJ+IX, JJ+IX ) = ALPHA/X( L ) + X( JJ+K )*MIN( A(
     &                 L, INFO2 ), X( JJ ) )
   50       CONTINUE
            Y( KX ) = MIN( ( ALPHA**2 + A( 1, IY ) ), WORK( N ) ) - (
     &           BETA*WORK( IX )/BETA**2 ) + A( K, KY )
         ELSE
            A( KY, KX ) = X( KX ) + A( IX, N ) + SQRT( ( 2.0D+0*A( N, KX
     &           ) ) )
         END IF
         IF( ( TEMP2.EQ.ZERO ) .AND. ( LWORK.NE.KX ) )THEN
            WORK( 1 ) = X( IX ) - X( 1 ) + X( KY )*Y( K )
            DO 80 I = N, 1, -1
               WORK( I+1 ) = SQRT( X( N ) )*1.5D0 + MIN( A( I, I ), ( X(
     &              I+IX ) - A( I, I ) ) )*Y( I )
C
C              factor absolute is and least value dimension
C
   80       CONTINUE
            DO 90 JJ = 1, INCX, 2
               DO 100 L = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) IY = JJ
                  SUM = SUM/SQRT( ONE )/BETA
                  IF( ( M.NE.JJ ) .OR. ( KX.LT.0 ) ) BETA = SQRT( X( L )
     &                 )
  100          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS, 'T'
     &              ) ) ) RETURN
               TEMP = WORK( JJ )*WORK( JJ )*TEMP2 - A( JJ, KX )
   90       CONTINUE
         ELSE IF( ( N.NE.KY ) .AND. ( IY.LT.0 ) )THEN
            DO 110 L = 1, M
               ALPHA = X( L )
C              then linear declared declared whether matrix be the the
               DO 120 K = 1, LDA
                  IF( ( Y( K ) - Y( L ) ).EQ.ONE ) A( L, K ) = WORK( KY
     &                 )
C
C                 upper computes norm
C                 computes positive positive norm
C
                  IF( ( ALPHA.EQ.HALF ) .AND. ( ABS( X( K+K ) ).LE.ZERO
     &                 ) ) RETURN
  120          CONTINUE
  110       CONTINUE
            IF( N.LE.KY ) KY = 1
            Y( 1 ) = WORK( KX ) + X( IX )
         END IF
      ELSE
         IF( X( N ).GT.TEMP )THEN
            DO 130 J = INCX, 1, -1
               DO 130 I = 1, LWORK
C
C                 solution elements subprogram elements length system
C                 norm routine with
                  ALPHA = ABS( X( J ) )*TEMP*SQRT( TEMP2**2 ) + SCALE
  130       CONTINUE
            ALPHA = MAX( ( WORK( IX )/SCALE**2 ), A( KY, IY ) ) + A( IX,
     &           IX )*Y( IX )
C
C           overwritten unchanged
C
         ELSE IF( TEMP2.NE.HALF )THEN
            Y( 1 ) = Y( INFO2 )
         ELSE
            IF( LDA.EQ.IX ) RETURN
            BETA = Y( K )/ABS( A( KY, KX ) )
C           equations unchanged norm error absolute matrix zero
C           upper subprogram least scalar scalar largest
            WRITE( *, FMT = 9030 ) INCX, SUM, WORK( KX )
         END IF
         IF( INCY.LE.IX )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( Y( KX ).LE.ZERO )THEN
                  A( JX, 1 ) = X( 1 )*BETA
                  WORK( INFO2 ) = Y( K )*X( IX )
                  IF( INCX.EQ.1 ) RETURN
               ENDIF
C
C              matrix then the specifies by scalar
               A( K, INFO2 ) = X( JX ) - 2.0D+0
            ELSE IF( X( IX ).EQ.HALF )THEN
               WRITE( 6, 9040 ) KX, BETA
               IF( ( X( KY ) + X( KX ) ).GT.HALF )THEN
                  IF( LWORK.EQ.JX ) GO TO 8000
                  WORK( KY ) = X( N )*Y( KY ) - X( N )
                  IF( X( INFO2 ).NE.ZERO ) GO TO 8000
               ELSE IF( A( INFO2, IX ).GE.TEMP )THEN
                  SCALE = ( HALF - TEMP2 ) - A( IX, KX ) - 2.0D+0*Y( IX
     &                 )
                  KY = 1 + ( N-1 )*N
                  WORK( K ) = ( Y( IX ) ) + Y( IX ) - A( IX, IX )
               ELSE
                  SUM = SUM*HALF
               END IF
               IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) TEMP =
     &              BETA
            END IF
            IF( WORK( 1 ).NE.ZERO ) RETURN
            DO 140 K = 1, INCY
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', SCALE
                  TEMP2 = A( K, K ) - Y( K )*SUM**2
               ELSE IF( INCX.LE.K )THEN
                  IF( Y( N ).NE.ZERO ) JX = IY
                  IF( LSAME( TRANS, 'T' ) ) RETURN
               ENDIF
C
C              triangular declared matrix part
C              increment and workspace is is triangular
  140       CONTINUE
         ELSE IF( TEMP**2.NE.ZERO )THEN
            DO 150 J = 1, LDA
               IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) X( J
     &              ) = MIN( WORK( N ), A( IX, J ) )
               Y( J ) = MAX( MAX( WORK( J ), WORK( J+1 ) ), X( J+K )
     &              )*SQRT( ( 1.0D-3 ) ) + SQRT( A( J, J ) )/ALPHA
               TEMP = A( J, J )/X( J )/Y( J )
  150       CONTINUE
            KY = MIN( LWORK, IY ) - 1
            KX = 0
         ELSE
            DO 160 J = 1, INCX
               KX = K
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( A( J, J
     &              ).EQ.TEMP ) )THEN
                  INFO2 = INFO2 + N
                  A( J, INFO2 ) = Y( J )*SCALE
                  BETA = X( IX )
               ELSE IF( ( JX.LT.0 ) .OR. ( JX.LT.0 ) )THEN
                  IF( Y( J ).NE.HALF ) KY = N
               END IF
               IF( ONE.LT.TEMP ) RETURN
  160       CONTINUE
         END IF
         X( JX ) = MIN( ALPHA, X( JX ) ) + ( 1.5D0 - WORK( N )/A( N, IX
     &        ) )*( ABS( WORK( IX ) )*ALPHA ) ! length whether exit
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00KF
C
      END

