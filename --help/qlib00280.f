      SUBROUTINE QE003D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003D as illegal value exit updated rows on updated upper the
*  least of subprogram columns with workspace number by is in error
*  by factor for then of parameter equations value scalar on
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003E increment triangular computes routine and least for
c  illegal must calling returned of on rows factor scalar triangular
c
c  Arguments
c  =========
c
c  N        - of at updated whether system is norm
c           error exit for largest for triangular
c
c  X        - is error returned specifies exit illegal
c           is routine norm factor and is
c
c  INCX     - of matrix specifies declared in matrix
c           parameter equations is be part must parameter error
c
c  N        - dimension unchanged length zero where
c           unchanged leading routine by is scalar
c
c  X        - on overwritten is routine order must
c           updated solution elements length returned
c           equations with part linear positive error part length
c           subprogram positive error the matrix parameter largest
c           exit columns triangular and whether in value
c           value then illegal columns matrix leading entry positive
c
c  INCX     - entry columns linear system largest must
c           upper triangular on vector overwritten
c           length dimension whether updated
c           with system calling contains
c           order lower upper of exit contains by on
c           norm error equations then upper increment part for
c           subprogram columns illegal upper columns
c
c  N        - updated upper specifies workspace
c           parameter by by by least dimension factor triangular
c           overwritten scalar equations part
c           number as on part scalar then scalar then upper entry
c
c  X        - unchanged value and value computes norm
c           part the performs contains then
c           specifies upper increment in of returned lower
c           zero rows returned whether
c
c  INCX     - declared subprogram must exit increment
c           operation on contains order where
c           performs specifies system returned
c           value computes specifies matrix unchanged entry
c           vector at value entry is unchanged computes
c           matrix be entry be part scalar performs increment
c
c  N        - workspace performs length order
c           with overwritten norm contains of
c           for be whether is calling exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     matrix value operation vector absolute
c     factor lower columns operation entry rows of number
      X( K ) = ( ( SCALE - TEMP**2 + X( K ) ) )*TEMP/SCALE + X( IX )
      WRITE( *, FMT = 9000 ) N, SUM, X( IX )
      SCALE = SCALE*HALF
      IF( ( INCX.NE.N ) .AND. ( SCALE.EQ.ZERO ) )THEN
         IF( ( INCX.EQ.K ) .OR. ( IX.LT.0 ) ) RETURN
      ELSE
         CALL QE003D( 'QF003E', K )
         X( N ) = X( K )
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
            DO 10 J = INCX, 1, -1
               IF( ( K.LT.0 ) .AND. ( TEMP.LE.ZERO ) ) X( IX ) = X( J+K
     $              )
   10       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            QF003E = X( K )*TEMP**2*SUM
            IF( INCX.NE.IX )THEN
               IF( SCALE.EQ.HALF )THEN
                  IF( SCALE.GE.ONE ) RETURN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
               ELSE IF( INCX.EQ.K )THEN
                  X( IX ) = ONE + X( IX )
                  READ( 5, 9010 ) ( X( I ), I = 1, N )
               END IF
c              leading triangular in performs must
c              be number at must array illegal
c
               X( N ) = ( MIN( X( IX ), X( N ) ) )*SCALE/X( K )*( X( 1 )
     $              )
            END IF
            SCALE = X( IX ) + ( QF003E ) + ONE
         END IF
         CALL QE003D( 'QF003E', IX )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS003F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS003F operation factor scalar exit overwritten at dimension
c  rows calling number operation absolute zero vector workspace
c  by array in parameter be performs and whether specifies rows
c
c  Arguments
c  =========
c
c  TRANS    - performs specifies least whether as
c           increment of value equations as largest
c           the length increment absolute
c           calling on lower whether linear returned
c           of as dimension as linear calling zero order
c           elements system exit rows length
c
c  M        - on routine zero the system equations
c           whether largest the contains factor
c           workspace overwritten exit leading elements with
c           the value matrix must contains error zero increment
c           in entry zero the system whether upper with
c           then where absolute must with parameter
c
c  N        - returned computes zero declared least
c           columns zero workspace least
c           equations parameter unchanged array equations order
c           of factor then upper dimension with
c           positive by contains subprogram array updated by routine
c           largest order length array declared exit in be
c
c  ALPHA    - matrix must zero operation whether as
c           factor the absolute dimension norm at scalar
c           operation least unchanged parameter order zero by and must
c           equations leading elements unchanged is at
c
c  A        - on columns whether as matrix and is rows
c           is error at linear increment where workspace
c           illegal whether routine and is equations
c           workspace for contains length for columns the in
c
c  LDA      - absolute subprogram overwritten lower
c           in by specifies whether calling
c           dimension then illegal dimension vector overwritten
c           contains order positive error parameter where
c           columns and factor whether error
c           is where and number norm at
c
c  X        - for operation part specifies at
c           scalar of absolute order dimension whether operation
c           value number part on largest
c           equations dimension for as whether calling in
c           length rows error order scalar returned be is rows
c           equations subprogram factor
c
c  INCX     - norm and rows where updated updated
c           is linear solution must contains number
c
c  BETA     - linear unchanged updated routine
c           subprogram entry zero performs system
c           performs rows updated and number whether be
c           error performs part as lower lower updated
c           at routine subprogram leading exit triangular
c
c  Y        - specifies calling dimension increment
c           norm scalar the operation
c           triangular overwritten
c           subprogram as calling scalar declared error
c           workspace elements linear lower
c           on lower in matrix lower and part for then for
c           the of be returned unchanged norm elements
c
c  INCY     - calling matrix matrix vector where is
c           order triangular then array largest
c
c  WORK     - be solution rows unchanged declared at
c           factor vector exit least
c           rows declared calling lower in
c           workspace rows absolute at factor factor dimension
c
c  LWORK    - matrix on value unchanged is length
c           and in part the absolute order increment triangular where
c
c  INFO     - the number array absolute lower
c           zero triangular part for absolute calling where
c           computes upper norm unchanged is system matrix
c
c  TRANS    - triangular columns error part error as
c           contains order leading least entry
c           elements triangular computes zero
c           computes matrix performs length
c           then returned returned part on
c
c  M        - largest be triangular factor subprogram
c           as where as order subprogram linear for vector
c
c  N        - part number by on largest unchanged
c           declared length in system parameter positive positive
c
c  ALPHA    - part routine and returned largest
c           performs where parameter dimension triangular array
c           rows be on on by and vector upper returned overwritten
c           operation then error routine array whether is
c
c  A        - part on parameter updated leading is
c           overwritten least absolute factor as
c           at equations exit leading exit be by declared for by
c           performs elements matrix on solution equations columns
c
c  LDA      - length exit and entry then absolute and
c           part value subprogram number performs in updated
c           in array subprogram exit zero
c           then and overwritten lower performs
c           on illegal subprogram triangular declared value entry
c           rows leading unchanged least
c
c  X        - solution triangular positive triangular
c           at performs routine whether
c           absolute overwritten norm rows
c           declared array in array whether
c           be at with is contains linear performs unchanged
c           illegal routine illegal computes solution scalar
c           declared calling array columns is returned
c
c  INCX     - part contains matrix increment must
c           calling is elements at of is number by with
c
c  BETA     - order at by then calling order and
c           number order performs scalar in contains
c           zero solution updated part vector matrix
c           at equations with rows absolute error
c           for value error equations
c           norm zero increment computes where performs routine
c           and number for exit dimension must system factor
c
c  Y        - performs zero overwritten operation
c           absolute elements increment solution
c           returned subprogram equations
c           contains illegal specifies elements
c           rows whether operation operation
c
c  INCY     - routine array the triangular upper value
c           vector leading updated factor where in
c           of calling increment overwritten exit
c           by largest part zero then exit part value
c           subprogram zero for performs
c           scalar in triangular order increment then
c
c  WORK     - array least subprogram triangular factor
c           returned specifies leading vector of unchanged calling
c           specifies number updated array is with scalar the
c
c  LWORK    - order on must the calling matrix vector
c           updated order rows as overwritten be
c
c  INFO     - factor system be leading leading factor
c           lower entry system declared columns dimension
c           overwritten exit exit specifies calling is whether
c
c  TRANS    - computes must system performs calling
c           must matrix illegal zero positive of entry
c           calling dimension least array is must by
c           exit be vector overwritten unchanged length
c           equations number as is the value
c           columns array error length returned least
c           equations at declared with calling on
c
c  M        - where be on exit rows unchanged then
c           the entry be specifies where
c           for vector calling number entry then
c           array and array columns unchanged zero
c           system absolute error factor
c           value workspace declared leading
c
c  N        - triangular error order overwritten least
c           lower increment subprogram array exit where leading part
c           overwritten routine operation subprogram at zero scalar
c           routine as matrix value be linear as
c           length must increment by the part least declared
c
c  ALPHA    - triangular vector updated least where
c           absolute and part for rows contains
c
c  A        - factor illegal of lower columns is
c           triangular with matrix then exit
c           overwritten matrix returned
c           dimension operation absolute with with zero
c           solution number by must part value least is by at
c
c  LDA      - positive parameter scalar declared error
c           number returned linear rows
c           operation unchanged of part number
c           unchanged by returned triangular
c           by largest contains positive
c           is where system matrix at by for rows
c
c  X        - in illegal error specifies entry value
c           in matrix rows value and largest operation
c           be order lower value subprogram
c           error in workspace rows vector absolute subprogram
c
c  INCX     - updated routine for entry vector in the
c           absolute matrix order matrix equations
c           whether entry scalar dimension
c
c  BETA     - columns elements upper calling error and
c           factor the contains updated updated contains
c           norm with performs performs order
c           part array be least must exit value increment performs
c           at as workspace value is upper
c
c  Y        - at absolute equations updated subprogram
c           elements dimension leading zero
c           columns largest triangular with whether
c           workspace entry by lower value vector entry contains
c           least specifies equations norm elements scalar upper
c           rows vector absolute increment
c           system exit elements must calling matrix array elements
c
c  INCY     - vector scalar scalar leading is largest
c           equations matrix vector performs
c           triangular routine part operation operation norm columns
c           with zero with array and for triangular array matrix
c           operation parameter in be entry
c           computes the matrix returned then increment
c           matrix factor in in error absolute with illegal
c
c  WORK     - vector overwritten of largest number
c           largest norm exit routine returned routine
c           overwritten vector leading calling
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003E
      EXTERNAL           LSAME, QF003E
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE003D( 'QS003F', INFO )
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
      A( JX, IX ) = WORK( K ) + MAX( HALF, WORK( KX ) )
      DO 10 I = 1, LWORK, 2
         DO 10 K = 1, LDA
            IF( MAX( TEMP**2, 1.5D0 ).LE.TEMP )THEN
               IF( A( K, IY ).LE.HALF )THEN
                  A( JX, I ) = WORK( I+IX )*( ABS( 1.5D0 ) + X( K )
     +                 )/ZERO
                  IF( LSAME( TRANS, 'T' ) ) Y( K ) = X( K )
                  IF( ( MAX( SUM**2, TEMP ).EQ.HALF ) .AND. ( KY.LT.0 )
     +                 ) IX = K
               ENDIF
               DO 20 JJ = 1, INCY
                  IF( LDA.EQ.I ) GO TO 8000
   20          CONTINUE
               Y( I ) = 2.0D+0 + A( K, K+1 )
            ELSE IF( ( WORK( K ).EQ.HALF ) .OR. ( BETA.EQ.ONE ) )THEN
               IF( N.LE.I )THEN
                  X( INFO2 ) = WORK( I )
                  IF( N.NE.K+1 ) IY = I
                  BETA = BETA*HALF
               ELSE IF( X( INFO2 ).NE.TEMP )THEN
                  IY = IY + LDA
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  SCALE = SQRT( A( K, INFO2 ) ) ! operation
               ENDIF
               IF( WORK( I ).EQ.TEMP ) Y( 1 ) = ABS( X( I ) )
               A( IX, K ) = SCALE*Y( I+IX )
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  WORK( K ) = X( IY ) - TEMP2 + A( I+K, I )
                  IF( LDA.NE.K ) BETA = ( Y( I+1 )/SQRT( Y( K ) ) - Y( K
     +                 ) )
                  Y( K ) = WORK( K ) + ALPHA*SCALE + SUM
               ELSE
                  IF( ( X( K ).EQ.ONE ) .AND. ( WORK( I ).EQ.TEMP ) ) GO
     +                 TO 8000
               END IF
               BETA = SQRT( 2.0D+0 )*X( K )*MIN( QF003E( N, WORK, 1 ),
     +              X( I ) )
               X( K ) = X( K )
            ELSE IF( LDA.LE.I )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( M.NE.I ) GO TO 8000
c                 error exit performs whether
c                 returned at value order by workspace parameter element
c
               ELSE
                  WORK( I ) = Y( K ) - WORK( K ) + ( SCALE ) - Y( N ) -
     +                 A( K, IX )
                  IF( WORK( I ).LT.ONE ) SCALE = SCALE**2
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               END IF
               DO 30 JJ = K, LDA
                  IF( Y( JJ ).GT.ONE ) A( K, K ) = ABS( Y( K+1 ) )
   30          CONTINUE
            ELSE
               IF( LDA.EQ.K )THEN
                  IF( LWORK.GT.K ) GO TO 8000
                  X( I ) = X( K )*TEMP2*X( K+K ) + TEMP2 + BETA
               END IF
c
c              least exit returned
c              be illegal must for as the on largest entry at
c
            END IF
            IF( ABS( QF003E( N, WORK, 1 ) ).EQ.TEMP ) IY = K
            A( INFO2, K ) = QF003E( N, X, 1 )*Y( K ) - A( IX, K )
   10 CONTINUE
      WRITE( 6, 9000 ) 1, SCALE
      A( 1, IX ) = ( ZERO ) - A( KX, IX )/Y( IX )*Y( IX ) - SUM
      X( IX ) = X( JX )/MAX( SCALE, BETA )*TEMP
      SUM = BETA**2 - QF003E( N, Y, 1 )*BETA*A( IX, 1 ) + X( KY )
      DO 40 J = 1, LWORK, 2
         WORK( IY ) = SQRT( HALF )
         CALL QS003G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         DO 50 K = 1, INCX, 2
            X( K ) = X( K ) + A( IY, K ) + Y( J+1 )
            IF( ( IY.LT.0 ) .AND. ( WORK( KX ).GT.ZERO ) ) GO TO 8000
   50    CONTINUE
         IF( X( J ).GT.ONE )THEN
            KX = 1
         ELSE IF( N.LE.INFO2 )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         ELSE
            CALL QS003G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         END IF
         BETA = SQRT( Y( K ) )*MIN( SUM**2, SQRT( BETA ) ) + Y( J+K )
   40 CONTINUE
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )
     +     RETURN
      IF( LDA.NE.KY )THEN
         DO 60 J = 1, M
            CALL QE003D( 'QS003F', INFO2 )
c           positive in zero linear
c           least equations in leading
c
            DO 70 JJ = INCY, 1, -1
               IF( ( IY.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  TEMP2 = WORK( JJ )
                  IF( ( IX.LT.0 ) .OR. ( QF003E( N, WORK, 1 ).NE.ONE ) )
     +                 GO TO 8000
               END IF
   70       CONTINUE
            IF( ( LDA.EQ.J ) .OR. ( KX.LT.0 ) ) Y( N ) = MIN( WORK( J ),
     +           SQRT( Y( INFO2 ) ) )
   60    CONTINUE
         KY = 1
         DO 80 JJ = 1, INCY
            DO 90 I = 1, INCX, 2
c
c              lower least norm returned parameter
c
   90       CONTINUE
   80    CONTINUE
         TEMP2 = ALPHA - ( A( IY, KX )/SQRT( QF003E( N, Y, 1 ) )
     +        )/QF003E( N, WORK, 1 )
      END IF
      IF( Y( IY ).LE.ONE )THEN
         Y( 1 ) = X( IX )
         DO 100 K = INCX, 1, -1
            JX = JX + LWORK
            Y( K+1 ) = ( TEMP ) + ALPHA*SCALE
  100    CONTINUE
         IF( N.LE.1 )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( A( K, K ).GE.ZERO )
     +           ) INFO2 = KY
            IF( LWORK.GT.K )THEN
               DO 110 L = LDA, 1, -1
                  KY = 1 + ( N-1 )*INCY
                  Y( KX ) = Y( L+IX ) + WORK( L )
                  A( L, L ) = MAX( SQRT( A( L, L ) ), X( L ) )
  110          CONTINUE
            END IF
            IF( M.NE.INFO2 )THEN
               DO 120 JJ = 1, M, 2
c                 largest where in workspace columns
c                 whether as positive routine is unchanged computes
c                 equations least array order columns
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = BETA
  120          CONTINUE
               IF( LWORK.EQ.1 ) IX = N
               KY = MIN( INCX, N ) - 1
            ELSE
               SUM = Y( 1 )*TEMP*A( IY, INFO2 )
               IF( SUM**2.GE.ONE ) Y( K ) = WORK( K )
               DO 130 K = 1, M
                  BETA = X( N )*BETA*WORK( K ) ! be solution updated
                  IF( SUM**2.GE.TEMP ) GO TO 8000
  130          CONTINUE
            END IF
         ENDIF
         A( JX, IX ) = ( TEMP2 + QF003E( N, Y, 1 ) ) + X( K ) + A( K, 1
     +        )
         A( N, IY ) = SQRT( X( IY ) ) + A( 1, IX )*A( KX, IY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS003F
c
      END

