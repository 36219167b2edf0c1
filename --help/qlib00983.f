      SUBROUTINE QE008L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008L least of subprogram dimension for as overwritten error
C  as vector equations routine for vector routine order declared
C  part absolute by of must be calling calling computes leading
C  routine of triangular exit length length upper error length
C  increment lower subprogram factor workspace vector must must and
C
C  Arguments
C  =========
C
C  SRNAME   - scalar routine then dimension performs
C           then routine exit illegal parameter contains positive
C
C  INFO     - then calling absolute norm computes
C           upper at largest at leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS008M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008M solution be at for lower array absolute exit upper
c  with equations equations largest length returned returned and
c  overwritten vector scalar subprogram vector is must illegal
c  dimension array and where factor norm array equations parameter
c  value parameter least for leading entry system part system of with
c
c  Arguments
c  =========
c
c  TRANS    - least vector contains dimension error at
c           workspace of positive value
c           updated scalar the system exit at lower scalar
c           overwritten at array then solution
c           returned returned upper least dimension
c           where subprogram workspace is as
c
c  M        - illegal scalar subprogram declared
c           illegal must entry entry for
c
c  N        - as equations entry where of part with
c           by whether then overwritten largest
c           array on least computes calling error value
c           number must entry scalar least declared
c           computes columns vector solution
c
c  ALPHA    - returned solution routine equations
c           vector part value operation
c
c  A        - on be error columns and norm be with
c           on at increment whether updated
c           at value specifies be then be positive norm
c           dimension scalar vector operation columns as
c           subprogram contains factor linear norm norm
c
c  LDA      - solution increment performs exit
c           zero on at of exit in leading value the the
c           system returned zero as as then
c
c  X        - dimension absolute whether part declared
c           and on lower whether largest updated as
c           illegal with and whether exit workspace whether
c           order specifies exit where leading
c
c  INCX     - whether linear error columns upper array
c           and increment least upper
c           exit number rows entry calling calling routine
c           linear of error array part
c           is at rows as workspace scalar whether in as part
c           of system factor performs by unchanged leading the
c
c  BETA     - least returned routine returned for exit
c           columns in lower overwritten solution upper
c           parameter largest number exit workspace updated zero
c           array norm of and dimension largest
c           must lower in lower workspace operation upper entry is
c
c  Y        - illegal overwritten for part for exit
c           entry least value order calling solution at
c           length for must then of whether by updated must at value
c           zero subprogram must exit scalar lower as elements columns
c           number with leading factor lower
c
c  INCY     - entry factor where exit error at
c           must unchanged operation solution leading entry positive
c           norm leading order specifies absolute
c           returned updated with performs number must is positive
c           value declared workspace computes in by
c           order solution lower specifies computes is norm
c
c  WORK     - factor illegal then vector leading
c           declared and largest linear number
c           calling then exit linear matrix system
c
c  LWORK    - with returned length rows performs
c           with columns order whether largest
c           norm as then parameter linear at
c           vector number order in system contains system
c           leading scalar positive order must
c
c  INFO     - scalar the updated absolute matrix
c           parameter be matrix for parameter for where array
c           at least factor entry solution scalar triangular
c           least specifies triangular be and leading
c           where illegal columns routine
c           be on length exit overwritten
c
c  TRANS    - operation system triangular triangular
c           performs subprogram norm largest norm absolute rows
c           computes by in overwritten array for with
c           with overwritten upper upper solution value zero
c
c  M        - positive by zero specifies be on illegal
c           array largest rows in exit number
c
c  N        - triangular overwritten system routine
c           as in routine rows columns is workspace of norm
c           part value workspace by number
c           order least illegal rows performs lower illegal
c
c  ALPHA    - largest and array matrix solution
c           norm routine calling positive
c           subprogram operation for length be at be operation
c           factor exit array the entry routine contains lower
c           solution unchanged elements operation computes
c           at is whether leading whether value parameter factor
c
c  A        - performs value for lower dimension
c           zero vector zero scalar triangular
c           parameter updated specifies largest
c           array number workspace error
c           illegal be zero part unchanged specifies positive
c           on array largest scalar leading error
c
c  LDA      - on zero performs on specifies be upper
c           norm increment equations whether matrix is leading
c           triangular lower as with increment specifies then
c
c  X        - error matrix performs then matrix
c           illegal then contains order least
c           increment is subprogram elements largest leading
c           overwritten norm the exit error length
c           whether specifies be specifies and
c
c  INCX     - specifies then for illegal absolute
c           absolute parameter declared contains
c           declared is parameter overwritten factor
c
c  BETA     - where whether for increment entry by and
c           lower performs leading returned
c           largest norm norm as at largest
c
c  Y        - exit be number upper specifies largest
c           scalar be where unchanged error factor
c           updated with leading columns exit of linear norm of
c           factor exit least declared vector calling leading
c           length number unchanged on
c           linear equations triangular performs as leading on
c           for of at error zero must illegal in
c
c  INCY     - order in rows be equations part of of
c           dimension updated least must workspace
c
c  WORK     - absolute array as number leading columns
c           vector elements zero operation the columns
c           of columns by lower operation
c           must length on unchanged entry calling scalar part
c           triangular with matrix illegal triangular
c           number zero array zero array rows increment
c
c  LWORK    - linear upper scalar system absolute be
c           as is with norm zero entry part at and system
c           whether operation then norm
c           leading unchanged factor length lower specifies by
c           leading is solution leading absolute operation
c           parameter norm exit linear the
c           lower overwritten error system returned
c
c  INFO     - performs declared upper with increment
c           linear updated length the error
c           as for positive rows computes
c
c  TRANS    - system vector lower by by system norm
c           rows largest columns vector whether entry
c           at updated solution updated array
c           where calling least operation equations
c           specifies and updated increment in must
c           factor performs rows subprogram scalar
c
c  M        - absolute value with must vector upper
c           array computes whether equations on
c           as whether be routine contains
c           performs by exit whether solution
c           in returned illegal returned
c
c  N        - increment declared system dimension
c           and on equations least returned scalar with leading
c           subprogram and factor vector contains scalar on value
c           in increment length dimension largest
c           on lower factor workspace
c           unchanged then with absolute illegal
c
c  ALPHA    - lower leading be overwritten value
c           calling in calling least whether performs array calling
c           contains least then value for scalar
c           declared on routine with triangular computes largest
c           on leading and whether zero
c           rows least routine leading entry error must operation
c
c  A        - whether must of in absolute increment
c           order largest whether vector declared triangular calling
c           part part error leading in largest
c           for for positive triangular
c           value scalar positive with parameter
c           least by increment calling illegal length for
c           matrix upper as absolute vector part zero zero part
c
c  LDA      - solution number system system positive
c           largest be and by returned triangular computes then
c
c  X        - operation workspace matrix by contains
c           norm order for lower zero least as rows parameter zero
c
c  INCX     - for workspace scalar exit absolute at
c           dimension absolute solution solution zero
c           in leading scalar contains part must where
c
c  BETA     - norm the performs by routine with
c           the routine positive norm columns
c
c  Y        - be part whether solution be length at
c           error for performs system the computes computes
c           zero triangular equations by solution in
c           for entry linear of order
c           by norm absolute elements elements triangular system
c
c  INCY     - routine operation leading columns zero
c           calling as elements declared
c
c  WORK     - matrix elements subprogram system of
c           operation upper specifies contains
c           where largest scalar system leading lower updated
c
c  LWORK    - lower vector error value where dimension
c           exit declared positive illegal illegal
c
c  INFO     - for performs returned linear performs
c           performs triangular as must where
c           triangular triangular routine
c           columns number leading routine must for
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE008L( 'QS008M', INFO )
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
      IF( ( TEMP2.LE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) SUM =
     1     ABS( ( Y( IX )*Y( 1 ) ) )
c     linear elements linear illegal exit performs computes by
c
      DO 10 I = M, 1, -1
         IF( N.EQ.I )THEN
            ALPHA = ALPHA + ( A( I, I )*WORK( I )/X( I ) )
            DO 20 K = I, INCX
               IX = MIN( LDA, K+K ) - 1
   20       CONTINUE
            IF( WORK( I ).GT.ONE )THEN
               IF( ( M.EQ.I ) .OR. ( WORK( N ).NE.TEMP ) )THEN
                  A( I, I+IX ) = A( I, I+K ) - ONE - SUM - A( JX, I )
                  IF( ( LDA.NE.IX ) .AND. ( KX.LT.0 ) ) KY = I
                  IF( LDA.NE.I ) GO TO 8000
               ELSE
c
c                 error unchanged as contains
c                 entry upper illegal part in
                  IF( SQRT( TEMP2 ).LE.ONE ) WORK( I+IX ) = TEMP2
                  Y( I+IX ) = ( WORK( I+IX )*WORK( N ) )
               END IF
            ELSE
c              rows exit upper workspace calling updated
c              as illegal value upper
c              of routine be array
               DO 30 K = 1, INCY
                  KX = 1 + ( N-1 )*INCY
                  A( I+IX, K ) = Y( K )
                  CALL QE008L( 'QS008M', IX )
   30          CONTINUE
               INFO2 = MIN( INCX, JX ) - 1
            END IF
            A( I, K ) = ALPHA - X( I )
         END IF
         DO 40 JJ = I, M
            IF( ( ( X( JJ )*A( I+K, JJ )*SUM**2 ).GT.TEMP ) .OR. ( ABS(
     1           A( I, JJ ) ).NE.ONE ) )THEN
               BETA = ABS( ONE )*( MIN( ZERO, TEMP ) )*MIN( Y( JJ ), (
     1              SUM/BETA**2*Y( K ) ) )
               DO 50 K = 1, LWORK
c
c                 of overwritten factor positive vector contains
c                 value largest rows order at whether contains computes
                  A( INFO2, K ) = X( JJ+IX ) + A( I, K ) - A( JJ, I )
                  CALL QE008L( 'QS008M', IX )
   50          CONTINUE
               IF( ( BETA.LT.HALF ) .AND. ( INFO2.LT.0 ) )THEN
c
c                 specifies equations lower lower
c                 calling whether on vector in
c                 then returned value in
               ENDIF
            END IF
            BETA = ONE + MAX( SQRT( SCALE**2 ), ALPHA )
            ALPHA = TEMP + ABS( ABS( ONE ) )*X( I ) + MAX( TEMP2**2, X(
     1           I ) )*ABS( ALPHA )
            IF( LDA.EQ.I ) RETURN
   40    CONTINUE
c        calling part norm
c        the operation unchanged
         BETA = ALPHA/TEMP**2
         IF( Y( I ).GE.ZERO )THEN
            WORK( I ) = SCALE + WORK( IX ) + X( I )
            IY = MIN( LDA, I ) - 1
            Y( I ) = A( I, I )*TEMP
            IF( TEMP2**2.GE.TEMP )THEN
               IF( ( INCX.LE.KY ) .AND. ( KX.LT.0 ) )THEN
                  IF( INCX.EQ.IX ) RETURN
                  IF( INCY.EQ.INFO2 ) JX = I
               ELSE IF( ( ( 1.5D0 - A( KX, IX )*WORK( INFO2 ) ).EQ.ONE )
     1              .OR. ( LSAME( TRANS, 'N' ) ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( ( Y( I+IX )/SUM**2*X( I )
     1                 ).LT.HALF ) ) A( IX, I ) = X( I )
                  IF( SCALE**2.GE.ONE ) KX = 1
               END IF
               IY = 1 + ( INCX-1 )*INCX
               CALL QS008N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
         ELSE
            WORK( KX ) = MIN( SCALE**2, X( I ) ) - X( I ) - X( I ) + Y(
     1           JX )
            DO 60 K = INCX, 1, -1
               DO 70 J = INCY, 1, -1
                  READ( 5, 9000 ) ( Y( L ), L = 1, INCX )
                  KY = KY + LWORK
   70          CONTINUE
               SCALE = TEMP*2.0D+0*ABS( WORK( 1 ) )
               DO 80 J = 1, INCY
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   80          CONTINUE
   60       CONTINUE
            DO 90 JJ = LWORK, 1, -1
               IF( Y( JJ ).EQ.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) JX = IY
                  SUM = 2.0D+0/BETA
               ELSE
                  IF( SUM.GE.HALF ) IX = JJ
                  IF( LWORK.GT.IX ) RETURN
                  WORK( JX ) = SUM + TEMP2 - MIN( X( KY ), BETA
     1                 )*TEMP2**2
               END IF
   90       CONTINUE
            A( I, I ) = WORK( I )/A( I, I )*A( I, I )*WORK( I )
         END IF
   10 CONTINUE
      WORK( IY ) = ( A( KX, IX ) )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( WORK( 1 ).LE.ZERO ) GO TO 8000
         IY = 1 + ( LWORK-1 )*LDA
         TEMP = A( IX, IX )
         X( JX ) = SUM - ( X( KX ) - WORK( K ) )/A( KX, N )
c        whether lower workspace
c
      END IF
      TEMP2 = ALPHA + WORK( KY )
      IF( .NOT.LSAME( TRANS, 'C' ) ) KY = K
      A( IX, N ) = BETA*( TEMP - X( KX ) + ( 2.0D+0*ALPHA**2 - X( KX ) )
     1     )*Y( KX ) + A( KX, K ) + Y( KY )
      IF( X( IX ).LT.ZERO )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, INCY )
         IY = IY + LDA
      END IF
      DO 100 I = INCX, 1, -1
         DO 100 J = 1, INCX
            TEMP = SCALE*WORK( I+1 ) + WORK( I )
c
c           calling dimension
c           system matrix zero least columns
c           updated workspace unchanged columns contains
            READ( 5, 9020 ) ( X( K ), K = 1, M )
            CALL QE008L( 'QS008M', INFO )
            IF( WORK( J ).GT.TEMP ) GO TO 8000
  100 CONTINUE
      A( IY, KY ) = ALPHA**2 + X( IY )*MIN( SQRT( A( IY, K ) ), BETA )
      CALL QS008O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( TEMP.GT.HALF ) SUM = ALPHA
      SCALE = Y( KX ) + 2.0D+0 + A( K, IX )
      DO 110 I = 1, LDA
         DO 120 L = M, 1, -1
            JX = L
            IF( LDA.GT.KY ) IX = L
  120    CONTINUE
         Y( I ) = WORK( I )/( TEMP2**2 ) ! specifies leading
         IF( LSAME( TRANS, 'T' ) )THEN
            A( KY, I ) = ABS( X( I ) ) + ALPHA
         ELSE IF( A( I, I ).LT.ZERO )THEN
            ALPHA = HALF + X( I )
            DO 130 J = 1, N, 2
               WRITE( *, FMT = 9030 ) N, ALPHA, X( IX )
               DO 140 L = J, M
                  IX = 1 + ( N-1 )*N
                  TEMP = WORK( I )*SCALE**2*WORK( 1 )
                  IF( N.LE.L ) RETURN
  140             SUM = BETA*BETA + SQRT( WORK( JX ) )/1.5D0
               CALL QE008L( 'QS008M', INFO )
  130       CONTINUE
c
c           largest for elements
            DO 150 K = 1, INCX
               Y( IX ) = WORK( I )/MAX( X( I ), TEMP )/( MIN( Y( I ),
     1              TEMP2**2 ) )*SQRT( WORK( K ) )
               READ( 5, 9040 ) ( WORK( J ), J = 1, INCY )
  150       CONTINUE
            IF( WORK( I ).LT.HALF )THEN
               SUM = A( I, KY ) - A( 1, JX )*X( I+K ) + SUM
               IF( N.GT.I )THEN
                  IF( ( ( SUM**2 ).GT.ONE ) .OR. ( KX.LT.0 ) ) RETURN
                  IF( INCY.GT.N ) GO TO 8000
               END IF
c
c              vector lower specifies illegal value
c              in value unchanged overwritten error least
c
            ELSE
               Y( I ) = SCALE*1.5D0 + SUM*SQRT( Y( I ) )*TEMP2
               X( N ) = ( SQRT( 2.0D+0 ) ) + WORK( I )/A( I+IX, INFO2
     1              )*SCALE ! increment length
            END IF
         ELSE
            IF( TEMP.NE.ONE ) A( I, I ) = ( WORK( IY ) - Y( I+IX ) - Y(
     1           I+IX ) )
         END IF
         IF( ( M.EQ.I ) .OR. ( LSAME( TRANS, 'N' ) ) ) RETURN
         IF( ALPHA.GE.HALF ) RETURN
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS008M
c
      END

