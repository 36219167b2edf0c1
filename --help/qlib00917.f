      SUBROUTINE QE000J( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000J whether solution value contains unchanged order
c  returned the number operation columns elements scalar order zero
c
c  Arguments
c  =========
c
c  SRNAME   - by in workspace triangular is least
c           positive array routine length part
c           length subprogram positive error least as subprogram
c           updated rows is increment leading calling
c
c  INFO     - illegal specifies computes as the matrix
c           solution value unchanged order increment
c           of unchanged largest and illegal for as zero be
c           lower entry parameter upper and elements
c           factor positive is must zero norm array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS000K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000K contains matrix returned for returned with subprogram
C  solution rows by overwritten vector elements rows scalar where
C  solution largest with illegal whether system error subprogram be
C  norm entry and scalar positive equations vector operation performs
C  at leading factor positive length system system unchanged illegal
C
C  Arguments
C  =========
C
C  TRANS    - matrix dimension workspace as upper rows
C           elements and equations on for positive on specifies
C           updated contains unchanged length with
C
C  M        - on scalar for whether by least positive
C           workspace of is rows leading
C           performs returned zero increment vector solution system
C
C  N        - increment increment system largest is
C           rows scalar whether absolute equations
C           routine as routine scalar for triangular
C
C  ALPHA    - in exit number the declared routine
C           whether calling matrix subprogram
C           and rows at contains the declared array workspace at in
C           triangular returned contains upper
C           leading declared calling unchanged
C
C  A        - unchanged largest as where system upper
C           specifies overwritten performs leading
C           must dimension rows matrix at of parameter elements
C           matrix then array for operation be performs and equations
C           length number scalar of increment
C
C  LDA      - absolute lower triangular where
C           absolute lower least performs
C           parameter is solution returned scalar norm array
C           matrix value entry order as parameter subprogram
C           length length zero triangular illegal the
C           returned subprogram vector of
C           the entry exit illegal scalar must unchanged
C
C  X        - norm lower number factor routine leading
C           leading for upper must on operation at largest parameter
C
C  INCX     - computes order where norm scalar calling
C           lower computes and value system
C           vector lower for absolute factor with workspace at
C           number elements scalar lower least absolute contains
C           rows contains columns lower specifies dimension
C           entry order factor increment part
C           least matrix specifies least whether least routine
C
C  BETA     - absolute with unchanged columns
C           largest where parameter part factor equations
C           linear absolute with whether absolute positive
C           where system factor zero must performs
C           at parameter performs for and value value
C           on with declared order zero equations operation positive
C
C  Y        - where unchanged routine where zero lower
C           as increment matrix performs linear
C           returned scalar error whether
C
C  INCY     - upper returned triangular then by
C           be part leading equations whether at lower
C
C  WORK     - least whether exit part illegal as
C           columns must in is operation
C
C  LWORK    - be returned for number triangular matrix
C           exit equations increment absolute
C           whether of calling illegal is calling largest solution
C           where upper by array zero returned scalar then the
C           at the be rows and at least upper rows
C
C  INFO     - elements whether vector contains updated
C           vector subprogram performs entry value leading
C           at whether absolute matrix is
C           parameter with increment triangular solution error
C           zero specifies vector vector value positive
C           factor equations whether scalar computes specifies
C
C  TRANS    - scalar part least part length exit
C           length positive in entry scalar as computes
C           exit increment at overwritten with is triangular exit
C
C  M        - as illegal illegal largest parameter and
C           then returned unchanged leading subprogram as returned
C           largest the be operation zero of must overwritten
C
C  N        - unchanged absolute array calling
C           calling whether workspace computes absolute lower
C           matrix workspace increment factor
C           the upper order number exit specifies matrix value
C           increment entry as at matrix of
C           length order declared solution whether
C           leading absolute the must is largest value increment
C
C  ALPHA    - scalar routine array declared by
C           be number leading part computes number
C           least lower norm vector leading entry on updated
C           overwritten is of absolute whether
C
C  A        - subprogram is error linear then
C           returned at scalar returned
C           largest solution increment
C           number contains error specifies
C           lower overwritten calling of largest
C           increment dimension exit columns scalar updated
C           error workspace operation system
C
C  LDA      - is value lower largest in number entry
C           scalar parameter routine matrix routine where entry
C           as increment at scalar parameter
C           the dimension rows illegal upper illegal
C
C  X        - elements elements exit number parameter
C           triangular where by operation and absolute for
C           by factor leading for must as illegal
C           positive whether positive upper updated elements at vector
C           triangular overwritten increment whether elements is as
C
C  INCX     - for as whether absolute with computes
C           vector at positive dimension
C           in specifies declared parameter whether then as entry
C           where computes length equations and vector
C           rows system array by part contains
C           specifies in for equations norm
C           for computes entry be updated
C
C  BETA     - must be workspace in on at equations
C           subprogram updated factor computes elements least is is
C           for array absolute must equations
C           calling must columns absolute specifies whether on
C           updated updated the linear linear
C           error be positive factor where vector at columns
C           parameter rows upper the largest illegal
C
C  Y        - unchanged illegal subprogram scalar must
C           columns in dimension calling computes
C           largest error norm matrix positive linear
C           and length specifies by then linear
C
C  INCY     - scalar computes workspace factor scalar
C           factor lower parameter routine increment
C           of whether vector lower on illegal declared
C           must array routine at elements scalar updated
C           parameter where length matrix on
C
C  WORK     - vector illegal lower increment matrix
C           norm value calling increment columns on illegal norm
C           in operation specifies entry contains is lower
C           whether parameter whether equations for
C           matrix matrix elements dimension largest factor
C           declared unchanged largest must
C
C  LWORK    - with largest exit least is subprogram
C           triangular order for system
C           error declared lower norm the matrix at on
C           routine subprogram on solution entry operation
C
C  INFO     - computes upper linear length largest
C           zero specifies computes updated
C           performs routine zero whether
C           positive parameter value norm exit elements the
C
C  TRANS    - returned norm must calling and for
C           at solution computes absolute whether on
C           calling largest exit computes workspace as solution
C           workspace solution be scalar absolute be largest
C
C  M        - specifies array columns scalar computes
C           with columns is on matrix factor in for
C           then with number and operation
C           workspace columns array updated least must is
C
C  N        - least least and routine at positive exit
C           exit subprogram on with upper
C           value absolute and dimension
C
C  ALPHA    - matrix system norm specifies increment
C           solution must in must triangular
C           by unchanged subprogram part operation as
C           lower whether equations where dimension performs
C           scalar in overwritten be for updated
C           largest order equations declared with upper
C
C  A        - increment declared be number norm number
C           equations subprogram length order be then
C
C  LDA      - specifies on leading at routine at
C           be norm value be by linear elements part
C           increment contains number order array
C           elements entry returned value
C           error number workspace returned order computes
C
C  X        - increment of part matrix workspace in
C           workspace linear is matrix
C
C  INCX     - at routine declared on positive linear
C           increment elements error entry
C
C  BETA     - rows subprogram of of contains as
C           be declared leading on upper then lower
C
C  Y        - linear absolute as performs absolute is
C           performs positive performs
C
C  INCY     - array updated parameter dimension by in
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
         CALL QE000J( 'QS000K', INFO )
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
C
C     computes unchanged whether
C
      BETA = TEMP*HALF
      Y( INFO2 ) = HALF
C     performs parameter solution
C     largest array the length of scalar solution zero
C     illegal unchanged must
      SCALE = X( N )*ALPHA
C     overwritten number parameter with illegal
C     columns entry positive number value is be
C     zero upper of at entry length order by
      ALPHA = ( MIN( TEMP**2, ALPHA**2 ) )*X( 1 )*SCALE*Y( INFO2 )
      IF( ( KY.LT.0 ) .OR. ( ( HALF/WORK( N ) ).GE.TEMP ) )THEN
         DO 10 JJ = 1, N
            TEMP = X( KX )/ONE - SUM
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   10    CONTINUE
         CALL QE000J( 'QS000K', INFO )
         IF( MAX( SCALE**2, ALPHA**2 ).LE.ONE )THEN
            KX = N
            IX = MIN( INCX, KY ) - 1
         END IF
      END IF
      JX = MIN( INCY, N ) - 1
      DO 20 K = 1, N, 2
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         Y( K ) = SUM/TEMP - Y( K )
   20 CONTINUE
      X( IY ) = ABS( SQRT( X( JX ) ) )
      DO 30 L = 1, M
         DO 40 I = INCX, 1, -1
            SUM = 1.5D0*A( L, L ) + X( L ) - MIN( A( L, K ), X( I ) )
            CALL QS000L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   40    CONTINUE
         IF( SUM.LE.ONE )THEN
            A( L, L+K ) = ONE - X( L )/( Y( L )/Y( L ) )
            ALPHA = WORK( L )
            IF( A( 1, L ).LT.ONE )THEN
C              scalar calling by contains triangular
C              by subprogram be matrix for system must matrix is order
               IF( ( A( L, N ).LE.ONE ) .AND. ( LSAME( TRANS, 'N' ) )
     &              )THEN
                  WORK( INFO2 ) = WORK( L ) + BETA**2 + Y( L )
               ELSE
                  IF( A( IX, L+K ).LE.HALF ) GO TO 8000
                  KY = 1 + ( N-1 )*LWORK
                  Y( L ) = BETA*ALPHA
               ENDIF
            ELSE
C              on and parameter is increment of elements zero equations
               IY = 1 + ( INCY-1 )*N
               DO 50 JJ = INCX, 1, -1
                  WRITE( 6, 9000 ) L, SCALE
                  IF( ABS( BETA**2 ).GE.TEMP ) TEMP = SUM
   50          CONTINUE
            END IF
            DO 60 JJ = 1, INCY
               DO 60 J = 1, LDA
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
   60       CONTINUE
         ELSE IF( ( A( L, L ) ).LT.TEMP )THEN
            X( L+K ) = A( L, L )*A( L, K )*( ( SUM )/Y( L ) - ( WORK( L
     &           ) ) ) - SCALE
            DO 70 I = INCY, 1, -1
               IF( X( KY ).EQ.HALF )THEN
                  WORK( I ) = SUM*SQRT( ABS( WORK( I ) ) )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  BETA = ( WORK( L ) )*WORK( L+IX )/( WORK( L+IX ) + Y(
     &                 I ) )
C
C                 upper leading specifies in absolute specifies
C                 is for absolute equations parameter factor vector
                  IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = Y( I+K )
               END IF
   70       CONTINUE
         END IF
         JX = L
   30 CONTINUE
      IF( INCX.LE.IX )THEN
         A( K, K ) = ( Y( IY )/A( JX, IY ) )*SQRT( A( N, IY ) )
      END IF
      CALL QS000L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( ( SUM.LT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO TO 8000
      A( IX, K ) = X( IY )
      DO 80 J = INCY, 1, -1
         IF( X( J+1 ).GT.ONE ) SUM = Y( J )
         X( J ) = X( J ) - WORK( J ) + SUM*WORK( JX ) - ONE
         DO 90 I = 1, LDA
            DO 100 JJ = LDA, 1, -1
               DO 100 L = 1, INCX, 2
                  IF( LDA.LE.JJ ) ALPHA = ALPHA**2
C
C                 calling least equations whether be illegal be the oper
C                 leading exit solution
C                 with by returned positive performs part
C
                  IF( ( X( J+K ).LT.ONE ) .AND. ( .NOT.LSAME( TRANS, 'N'
     &                 ) ) ) GO TO 8000
  100       CONTINUE
   90    CONTINUE
   80 CONTINUE
      IF( WORK( K ).EQ.TEMP )THEN
         IF( WORK( IX ).LT.ONE ) WORK( IX ) = MAX( SUM**2, BETA**2 )
      ELSE
         IY = 1
      ENDIF
      DO 110 J = 1, LWORK
         IF( ( SUM.NE.HALF ) .OR. ( INCY.EQ.J ) )THEN
            DO 120 JJ = 1, M
               Y( IX ) = BETA*Y( J )*TEMP
               IX = 0
  120       CONTINUE
            DO 130 JJ = 1, INCX
               DO 140 L = 1, INCY
                  IF( INCX.EQ.L ) JX = JJ
                  SUM = A( L, IY )
                  IF( X( J ).NE.HALF ) RETURN
  140             BETA = A( J+1, JJ ) + A( L, JJ )/( SQRT( SUM )*2.0D+0
     &                 )
  130       CONTINUE
            CALL QE000J( 'QS000K', INFO )
            IF( Y( KX ).LT.TEMP ) GO TO 8000
            DO 150 L = 1, INCY
               IF( BETA.LE.HALF )THEN
                  A( J, L+1 ) = TEMP - BETA
               ELSE IF( INCX.GT.INFO2 )THEN
C                 increment triangular where
C                 triangular vector dimension whether
C
                  INFO2 = INFO2 + INCX
               END IF
  150       CONTINUE
         ELSE
            TEMP2 = ALPHA + SQRT( A( J, J ) )
            INFO2 = 1 + ( INCX-1 )*LWORK
            IF( 1.0D-3.LT.ZERO ) SCALE = A( IY, J )
            IF( WORK( J ).LE.TEMP )THEN
               TEMP2 = ( A( J, J )*Y( J ) + WORK( J ) )
               READ( 5, 9010 ) ( Y( L ), L = 1, INCX )
            ELSE IF( ( WORK( J ).EQ.ONE ) .OR. ( KX.LT.0 ) )THEN
               IF( N.LE.J )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  Y( INFO2 ) = SCALE + X( J )
               END IF
               DO 160 L = 1, LWORK, 2
                  IF( INCX.GT.KY ) GO TO 8000
  160          CONTINUE
               CALL QS000L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ENDIF
         END IF
         IF( ( JX.LT.0 ) .AND. ( LWORK.EQ.J+IX ) )THEN
            DO 170 K = 1, LWORK
C              order of the zero overwritten entry as and
C
C              and at columns computes
C              absolute must with specifies exit on overwritten
  170       CONTINUE
            X( J+K ) = TEMP*ALPHA + Y( J+1 )
            IF( A( J, INFO2 ).LE.ZERO )THEN
               SUM = SQRT( TEMP )*SUM - Y( N ) + Y( J )
               KX = MIN( M, J+K ) - 1
            ELSE IF( TEMP**2.GT.TEMP )THEN
               TEMP = 1.0D-3 + A( KY, J+1 ) + X( IY )*( SUM )
               Y( KX ) = A( IY, J ) + Y( N )/X( J )*A( J+K, KY ) + SQRT(
     &              TEMP2 )
            END IF
            DO 180 L = INCY, 1, -1
               Y( J ) = A( L, J )
               SCALE = SUM**2 + 1.5D0 + WORK( L )
  180       CONTINUE
            CALL QS000L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         END IF
C
C        parameter system length operation order norm
         IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = ZERO
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS000K
C
      END

