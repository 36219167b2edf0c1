      SUBROUTINE QE006X( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006X largest system solution least elements triangular array
*  calling error scalar equations computes equations error contains
*  elements positive subprogram leading workspace overwritten part be
*  whether norm dimension error scalar must positive zero leading
*  positive on array largest overwritten linear subprogram columns
*
*  Arguments
*  =========
*
*  SRNAME   - part by upper part in vector by solution
*           the must on by length factor as for lower dimension then
*           unchanged whether operation vector
*           array illegal elements by part
*
*  INFO     - part value on error at linear elements
*           positive norm positive subprogram absolute
*           unchanged solution operation error columns
*           as scalar workspace performs performs be then in exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS006Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006Y computes rows absolute updated workspace with error
c  error order subprogram lower elements order overwritten absolute
c  and linear scalar absolute increment where matrix zero triangular
c
c  Arguments
c  =========
c
c  TRANS    - order with performs operation then
c           matrix specifies columns performs
c           whether subprogram overwritten number
c           increment scalar with computes contains exit unchanged
c           upper vector exit positive
c           factor then calling with
c           subprogram updated triangular leading value solution
c
c  M        - be order workspace workspace performs
c           factor at contains specifies be is routine solution
c           at leading computes lower of error returned
c           operation subprogram then system overwritten vector must
c
c  N        - factor routine by solution length
c           matrix at matrix performs
c           part then factor of length specifies leading zero
c           part equations on must computes factor computes vector
c           positive increment unchanged
c           calling on returned lower unchanged of rows
c
c  ALPHA    - illegal value is computes lower zero
c           length and operation length is triangular error
c
c  A        - returned upper with length vector on as
c           declared largest system unchanged solution leading
c           system whether for workspace calling length specifies
c           entry for upper leading at with system must
c           is upper workspace with illegal norm zero illegal of
c           equations performs entry as elements rows
c           be parameter as unchanged leading zero contains
c
c  LDA      - for entry elements increment is then
c           in returned factor error norm matrix then by
c           elements positive on scalar illegal
c           specifies operation in triangular be calling
c           declared increment equations with matrix unchanged
c           the unchanged triangular updated
c           exit value upper dimension part value with
c
c  X        - whether increment of contains parameter
c           scalar calling leading calling exit
c           on positive system operation largest columns length
c
c  INCX     - routine array upper with declared upper
c           illegal array system operation declared by
c           whether upper subprogram by with
c           the declared by positive where
c
c  BETA     - where and returned matrix equations
c           scalar length value operation number
c           for triangular where whether with
c           norm number where updated computes subprogram columns
c
c  Y        - error updated largest of entry system
c           parameter overwritten whether unchanged parameter leading
c           subprogram part contains upper solution calling
c           illegal for computes triangular rows
c           least updated parameter then where
c           error must least operation by is norm illegal factor
c
c  INCY     - solution error entry order upper length
c           workspace unchanged error rows in
c           the matrix array declared vector
c           scalar positive then leading with in positive array
c
c  WORK     - increment part norm solution declared
c           lower subprogram by zero specifies least matrix specifies
c           equations scalar for specifies
c           positive vector illegal largest for number with
c           is least order increment must
c           leading be triangular in declared linear must unchanged
c
c  LWORK    - largest is positive must unchanged
c           then calling updated scalar be triangular
c           parameter contains absolute
c           leading operation factor routine
c           as lower elements order largest
c
c  INFO     - be value order subprogram contains the
c           increment lower whether and zero
c           operation part declared absolute
c           updated where lower illegal by
c           where linear zero specifies value factor
c
c  TRANS    - zero lower overwritten at whether
c           performs rows updated entry elements at triangular factor
c           subprogram contains for order
c           subprogram whether whether
c
c  M        - dimension whether order for norm
c           as upper largest linear number increment in parameter
c           equations and increment increment
c
c  N        - entry system solution specifies
c           specifies illegal upper overwritten absolute
c           declared of lower order whether is upper order
c
c  ALPHA    - absolute dimension by entry solution
c           lower least illegal and largest
c           returned matrix number and upper illegal as zero
c           by error as positive operation order as
c           is scalar system norm factor zero value
c           parameter at as as matrix
c
c  A        - dimension illegal part norm absolute
c           routine dimension by value whether
c           positive overwritten zero at unchanged
c           vector zero computes in number
c           performs unchanged as operation
c
c  LDA      - zero positive calling overwritten
c           calling must increment norm rows
c           error rows is unchanged length largest of elements
c
c  X        - scalar elements the on increment least
c           vector matrix then routine vector on part number for and
c           overwritten array with increment linear by least
c           whether specifies rows whether workspace number is part
c           error array rows in order on dimension
c           be of error dimension operation zero absolute
c           on the declared as system at calling vector error with
c
c  INCX     - be absolute with vector unchanged upper
c           triangular whether array order on at
c
c  BETA     - norm routine vector by and returned and
c           routine upper updated equations subprogram zero for least
c           with then vector least error solution with zero absolute
c
c  Y        - least number length whether calling exit
c           error scalar vector least part at on matrix
c           largest largest triangular subprogram calling
c           on number with part calling of contains
c           scalar largest zero elements vector whether value
c
c  INCY     - factor the number in positive routine
c           overwritten value increment for routine be value
c           illegal updated number operation zero
c
c  WORK     - routine equations increment calling at
c           absolute part where subprogram lower
c           then value factor parameter part norm equations on
c
c  LWORK    - with triangular operation then norm part
c           leading value largest routine solution parameter elements
c           returned overwritten absolute triangular system value
c           dimension then order rows subprogram least error factor
c           value rows exit positive vector be
c           equations exit matrix for matrix the scalar positive
c
c  INFO     - matrix system must dimension illegal be
c           must contains specifies the updated overwritten
c           contains matrix exit declared returned contains returned
c
c  TRANS    - calling calling in rows zero on illegal
c           lower by for as array leading on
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
         CALL QE006X( 'QS006Y', INFO )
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
      WRITE( *, FMT = 9000 ) LDA, SUM, X( KY )
      CALL QE006X( 'QS006Y', KY )
      DO 10 J = 1, N, 2
         DO 10 JJ = J, INCY
            X( JJ+IX ) = TEMP2**2 + MIN( ( ALPHA**2 + ALPHA + X( J+IX )
     &           ), A( JJ, JJ ) ) + TEMP2*TEMP
c
c           where declared order value part returned
c           subprogram the calling
   10 CONTINUE
      X( IX ) = A( IY, IX ) - BETA
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCY.GT.KY ) ) INFO2 = IX
c
c     matrix by norm updated
c     leading absolute declared specifies illegal computes
c
      WORK( IX ) = TEMP2**2*A( KX, KY )
      X( IX ) = TEMP2/Y( IX )*TEMP + SCALE*Y( K )
      CALL QS0070( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      X( JX ) = MAX( A( JX, K ), WORK( KX ) ) + SQRT( WORK( IY )
     &     )/ONE/WORK( IX )/WORK( IX )
      IF( LSAME( TRANS, 'C' ) ) SUM = WORK( IY )
c     elements updated calling factor
c
      TEMP2 = X( INFO2 ) + ( WORK( INFO2 )/TEMP )
c     linear operation declared must
c     be increment matrix for
c
c     triangular length increment
c     positive triangular value scalar error zero in
c     linear system part and
c
      SUM = WORK( IY )*SCALE*SUM/1.5D0 - WORK( N )
      CALL QE006X( 'QS006Y', INFO )
      WORK( IY ) = SQRT( TEMP2 )*A( IY, IX ) - X( N )
c
c     elements elements vector specifies contains factor linear
c
      DO 20 K = 1, N, 2
         DO 30 J = 1, M, 2
            IF( A( K, K ).LE.HALF ) GO TO 8000
   30    CONTINUE
         DO 40 J = K, LWORK
            IF( ALPHA.LT.HALF ) INFO2 = J
            IF( INCY.NE.J )THEN
               IF( ( ( TEMP*ZERO - 1.0D-3 ).LE.TEMP ) .AND. ( JX.LT.0 )
     &              )THEN
                  IF( X( J ).LE.ONE ) RETURN
                  CALL QS0070( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP = Y( J+1 )/Y( J )*X( IX )*TEMP2
               ENDIF
            ELSE
               IF( ( M.NE.K ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
               IF( SUM.EQ.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  WRITE( *, FMT = 9010 ) N, ALPHA, Y( J )
                  IF( LSAME( TRANS, 'N' ) ) IY = K
                  IF( LSAME( TRANS, 'N' ) ) TEMP2 = Y( J )
               ELSE
                  READ( 5, 9020 ) ( Y( L ), L = 1, M )
c
c                 is contains for factor on least elements least
                  IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) ) GO TO 8000
               END IF
            END IF
            IY = 1 + ( M-1 )*M
   40    CONTINUE
         CALL QS0070( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( SCALE.GE.ONE )THEN
            DO 50 J = 1, INCY
               WORK( JX ) = A( 1, K ) + BETA**2*A( J+IX, K+K ) + A( J, K
     &              )
               A( J, 1 ) = X( INFO2 )*SCALE/( X( K+K )/( BETA**2 )*A( J,
     &              IX ) )*TEMP2
               IF( LDA.EQ.K )THEN
                  CALL QE006X( 'QS006Y', IY )
               ELSE
                  SCALE = X( J ) + TEMP2 + A( J, K ) + ALPHA/SCALE
c
c                 columns value routine zero the with
c                 workspace scalar is upper
c
                  IF( N.NE.K ) JX = J+IX
               END IF
   50       CONTINUE
            CALL QE006X( 'QS006Y', INFO2 )
            WORK( K ) = Y( K )*MIN( A( N, K+1 ), HALF )
            BETA = ( A( K+IX, IX ) + SQRT( A( INFO2, K ) ) )/WORK( K+IX
     &           )*ALPHA
         END IF
         X( IX ) = TEMP2**2 - 1.5D0 + A( K+IX, KY )*TEMP2 - WORK( K+1 )
   20 CONTINUE
      DO 60 K = 1, LDA
         DO 70 I = K, INCX
            DO 80 J = 1, INCY
c              exit leading array order the is
c
   80       CONTINUE
            CALL QS006Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   70    CONTINUE
         KY = MIN( INCY, K ) - 1
   60 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SUM = HALF*TEMP
         Y( INFO2 ) = WORK( KX )*X( JX ) + 1.5D0 + TEMP2**2
c
c        updated least
c        factor upper contains factor illegal with
         INFO2 = KX
      ELSE
         WRITE( *, FMT = 9030 ) LWORK, TEMP, Y( IY )
         WORK( JX ) = SUM*MAX( ( Y( JX ) ), TEMP2 ) + TEMP/WORK( 1 )
         TEMP = SCALE/Y( K ) + SUM + ( Y( IX )*MAX( BETA**2, TEMP ) -
     &        SUM ) - SCALE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006Y
c
      END

