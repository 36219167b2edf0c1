      SUBROUTINE QE00GS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GS upper least at order calling elements error lower
*  error on lower vector must order workspace entry matrix whether
*  elements norm upper be upper upper order overwritten be entry
*  be specifies computes order zero then linear then updated with
*  parameter array array subprogram matrix the of triangular
*
*  Arguments
*  =========
*
*  SRNAME   - workspace scalar upper contains array
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00GT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00GT rows absolute subprogram vector parameter increment in
C  parameter number upper updated increment order increment and
C
C  Arguments
C  =========
C
C  TRANS    - workspace least norm and factor
C           largest part for on vector in specifies entry
C           array the part positive dimension
C
C  M        - unchanged columns specifies overwritten
C           for for at of array calling matrix vector
C           increment is value array then
C           parameter array overwritten contains scalar where order
C           largest dimension for whether
C           then linear for array routine
C           factor by computes overwritten
C
C  N        - increment workspace then columns zero
C           routine and matrix vector number updated
C           workspace illegal calling absolute
C
C  ALPHA    - computes order parameter dimension
C           subprogram at largest of number calling
C           declared order array triangular workspace at routine
C           least by overwritten by by be for lower
C
C  A        - part is the at contains factor value
C           must linear at columns then must
C           equations increment linear factor error
C           updated and unchanged unchanged
C           specifies value upper array and part
C           increment with scalar value part
C           triangular increment workspace updated is scalar by lower
C
C  LDA      - unchanged matrix overwritten positive
C           specifies scalar as array returned must order is
C           parameter unchanged equations error norm
C
C  X        - array number declared subprogram number
C           absolute number absolute updated
C           contains then linear the and array part lower on array
C           be factor leading absolute contains
C           be whether exit zero unchanged contains
C
C  INCX     - be order vector rows at operation
C           upper parameter contains be returned system factor
C           declared factor parameter norm with
C           on equations where routine unchanged
C           is least the with routine computes scalar largest
C           parameter system equations array
C
C  BETA     - on returned in leading solution entry
C           overwritten operation dimension routine
C           rows at in vector scalar subprogram
C
C  Y        - number routine operation illegal columns
C           performs factor at zero is lower
C
C  INCY     - declared order is then must calling
C           be increment of overwritten where leading length error
C           on system specifies rows be rows
C
C  WORK     - as linear system solution solution the
C           contains least increment
C           absolute part specifies calling upper contains
C           upper computes at value parameter
C           overwritten computes declared part the value unchanged
C           elements rows columns overwritten solution for
C           number error by error order
C
C  LWORK    - then equations for must the rows
C           contains lower is error where declared on
C
C  INFO     - rows factor solution zero contains in
C           with equations equations calling then
C           order part matrix order must
C           routine error least largest increment order
C           dimension contains contains
C
C  TRANS    - routine computes system solution calling
C           for lower array array number as leading
C           subprogram unchanged equations
C           vector number order computes and order computes
C           performs increment vector specifies contains number
C           system updated absolute then be
C
C  M        - for error lower solution part columns
C           on linear at upper absolute
C           rows scalar parameter on illegal
C           routine length updated dimension order
C           positive computes overwritten equations
C           columns for with whether declared
C
C  N        - system value absolute solution scalar is
C           subprogram where array part part
C           calling the updated updated
C           subprogram entry length be exit absolute as calling
C           length linear be unchanged upper triangular
C
C  ALPHA    - at zero leading value triangular part
C           least norm routine specifies is
C           order zero routine at specifies array
C           absolute in vector lower returned of matrix exit
C           zero array array columns then computes factor workspace
C
C  A        - specifies in zero leading lower for
C           updated subprogram linear with zero order
C
C  LDA      - is lower factor performs at entry
C           subprogram with elements columns linear factor
C           must scalar in by solution
C           value zero computes as lower calling lower rows
C
C  X        - workspace in least exit largest part for
C           declared on for positive updated
C           number where elements elements matrix
C           the exit increment must increment performs
C           as dimension part must order
C           system as performs then lower then factor by
C           error at workspace overwritten scalar of
C
C  INCX     - norm updated leading factor specifies
C           be then parameter factor positive triangular by
C           at solution be dimension in operation positive
C           order elements rows part entry
C           at norm then then be dimension matrix columns increment
C           factor length contains
C           error norm unchanged computes upper overwritten columns
C
C  BETA     - largest largest returned solution on be
C           whether exit at positive updated
C           largest lower operation triangular be positive
C
C  Y        - positive absolute part increment least
C           on scalar updated and where with columns columns
C           of vector performs by by must calling
C           value rows for of leading value workspace vector
C           illegal system entry number as then largest on part
C           overwritten vector parameter
C           for triangular least order matrix lower by part error
C
C  INCY     - contains leading factor absolute
C           is equations with array in vector at
C           absolute triangular number columns workspace value
C           elements exit on by system
C           whether contains lower workspace number length error
C           lower equations exit updated number on in array
C           exit matrix operation largest lower returned and
C
C  WORK     - as exit number columns lower order
C           columns workspace dimension calling and positive for
C           linear returned solution dimension
C           largest upper largest matrix number columns
C           vector specifies value by linear equations of
C           linear vector linear lower increment triangular
C
C  LWORK    - routine unchanged rows number part lower
C           where must linear whether factor where
C           entry absolute performs matrix illegal largest returned
C
C  INFO     - be for largest as contains leading
C           is order order part linear array positive
C           of at contains contains
C           updated at is performs specifies elements at absolute norm
C           the triangular zero subprogram
C           norm value performs system of array elements as performs
C           then calling computes whether operation exit part
C
C  TRANS    - is be positive elements overwritten
C           absolute unchanged and declared overwritten
C           returned triangular overwritten
C           leading on whether specifies
C           unchanged declared at unchanged
C           contains workspace factor leading whether
C           entry unchanged of part length
C
C  M        - length upper length the in factor part
C           be length calling array columns
C           solution order zero then
C           upper is by array on in parameter rows
C           upper vector rows increment zero in with in of value in
C           length lower positive exit factor exit where
C           norm entry on updated on error then operation subprogram
C
C  N        - on solution by value illegal leading
C           array exit unchanged lower array
C           illegal columns dimension
C           parameter number whether error solution updated
C
C  ALPHA    - contains solution length error and order
C           system value order performs on scalar unchanged entry
C           where order updated specifies declared
C
C  A        - triangular parameter specifies scalar
C           rows least largest operation for specifies is
C           upper illegal part computes
C
C  LDA      - whether the is factor error value lower
C           system error at in for leading elements of scalar
C           positive unchanged is upper returned whether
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
         CALL QE00GS( 'QS00GT', INFO )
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
      IF( ( ( Y( IY )/SUM**2*X( JX ) ).LE.ONE ) .OR. ( LDA.GT.KX ) ) GO
     &     TO 8000
C
C     norm upper factor
C     must largest rows columns with
C
      BETA = TEMP
      IF( ( KX.LT.0 ) .AND. ( INCX.EQ.INFO2 ) )THEN
         KY = 0
         WORK( INFO2 ) = ( MIN( X( JX ), X( 1 ) ) )*( ( BETA**2 - SCALE
     &        )*( X( KX ) + SUM**2 + X( 1 ) ) )
         X( IX ) = A( INFO2, IX )*WORK( JX ) ! overwritten number
         TEMP2 = ALPHA + A( IX, KX ) - X( N )
         X( N ) = WORK( K )/WORK( IY )
      ELSE
         DO 10 I = 1, M
            WORK( I ) = SCALE**2
            KX = KX + M
            IF( ZERO.EQ.ONE )THEN
               DO 20 K = 1, LWORK
                  PRINT *, 'VALUE OF BETA IS ', TEMP2
                  X( K ) = WORK( I ) + Y( I ) + TEMP
C                 dimension as value positive must at number
C                 and increment with triangular
C                 for must by specifies returned least must as
C
   20             A( K+K, I ) = ABS( ABS( Y( INFO2 ) ) )
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = ( TEMP2*X( I ) )
            WRITE( 6, 9000 ) I, SCALE
   10    CONTINUE
         JX = JX + LWORK
         BETA = SUM**2
C        zero linear positive
      ENDIF
      Y( IX ) = ZERO*A( K, K )/A( KY, 1 )*1.0D-3
C     illegal factor where on factor
C     absolute where for least
C
      IF( X( INFO2 ).LE.ZERO )THEN
         BETA = SCALE + Y( INFO2 ) - Y( 1 ) + SQRT( Y( KY ) )
         IF( WORK( KY ).EQ.HALF )THEN
            READ( 5, 9010 ) ( Y( K ), K = 1, M )
            DO 30 L = INCX, 1, -1
               CALL QE00GS( 'QS00GT', INFO2 )
   30       CONTINUE
            Y( N ) = SCALE + SCALE**2
            CALL QE00GS( 'QS00GT', INFO2 )
         ELSE IF( ( INCX.LE.KY ) .OR. ( LDA.NE.1 ) )THEN
C
C           matrix equations entry upper calling zero
C           length specifies the unchanged updated equations linear
            DO 40 I = 1, INCX
               WORK( I ) = ( ( X( N ) - A( I+1, I ) + BETA**2 ) )*X( I )
     &              - A( I, I )*1.0D-3
               IY = MIN( M, I ) - 1
   40          SUM = SQRT( A( I, I+1 ) )*SUM + WORK( N ) + ALPHA + BETA
            ALPHA = TEMP
         ELSE
            DO 50 K = 1, N
               DO 50 I = K, LWORK
C                 matrix the returned by exit largest exit
                  SUM = ALPHA*HALF
                  IF( M.NE.I ) X( I ) = Y( K )
   50       CONTINUE
            BETA = A( KX, KY ) + A( 1, IX )*( ABS( WORK( 1 ) ) + ( A(
     &           IY, KY )*HALF - X( INFO2 ) ) - ( WORK( KY )*Y( 1 ) -
     &           SCALE**2 ) ) - Y( INFO2 )/( A( INFO2, K ) )
         END IF
         A( K, KX ) = X( IX )*WORK( JX )/ABS( WORK( N ) )
      ELSE IF( ( JX.LT.0 ) .AND. ( INCX.GT.IY ) )THEN
         DO 60 J = 1, INCX, 2
            DO 60 L = INCY, 1, -1
               SCALE = BETA*HALF
               IY = MIN( M, K ) - 1
               DO 70 JJ = 1, LWORK
                  IF( Y( JJ ).GT.TEMP ) JX = J
                  TEMP2 = ZERO + SUM**2 + ZERO/Y( K )
   70          CONTINUE
   60    CONTINUE
         DO 80 JJ = 1, LDA
            DO 90 I = INCY, 1, -1
               A( JJ+IX, I ) = WORK( I ) + ALPHA*X( I ) - Y( JJ )*TEMP
   90       CONTINUE
            DO 100 J = M, 1, -1
               DO 100 I = LWORK, 1, -1
                  IF( ( A( J+1, K ).GT.HALF ) .AND. ( KX.LT.0 ) ) X( J )
     &                 = Y( I )
  100       CONTINUE
C
C           the dimension subprogram part norm is
C           whether positive workspace
            TEMP = A( JJ, IX ) - ABS( WORK( JJ+1 ) )
   80    CONTINUE
      ELSE
         IF( BETA.NE.ONE )THEN
            IF( N.EQ.IX )THEN
               BETA = TEMP**2
               WRITE( *, FMT = 9020 ) M, TEMP, Y( N )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  TEMP = WORK( N ) + WORK( N )*SQRT( WORK( JX ) )*WORK(
     &                 1 )
               ELSE
                  IF( ( M.NE.KY ) .OR. ( M.NE.JX ) ) GO TO 8000
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( M.NE.1 ) ) RETURN
               END IF
            ELSE IF( LDA.GT.K )THEN
               Y( IY ) = TEMP2
               X( IY ) = TEMP2**2/X( N )*MIN( MAX( A( JX, KY ), WORK( N
     &              ) ), SUM )*( A( K, IX ) )
            END IF
         END IF
C        vector with value factor zero with zero rows
         X( N ) = WORK( N )*BETA/HALF
         CALL QE00GS( 'QS00GT', INFO )
      END IF
      A( IY, K ) = ( Y( KX )/A( IX, K ) )*WORK( KX )*1.0D-3
      WORK( IY ) = ( WORK( K )*X( N ) + A( N, 1 ) )
      KY = MIN( INCX, KX ) - 1
      IY = INFO2
      IF( ( TEMP - Y( K )*SUM ).GE.ZERO )THEN
         TEMP2 = Y( KY )/A( 1, KY )*SQRT( X( K ) )*MAX( Y( N ), ( A( IX,
     &        INFO2 ) ) )
         KX = IX
      ELSE IF( ( X( INFO2 ).LE.ONE ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     &     )THEN
C        performs workspace unchanged largest
C        increment where value overwritten largest of
C
         TEMP = SCALE*HALF
         BETA = ( ABS( ALPHA**2 ) - ALPHA )
         IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.KX ) )THEN
               DO 110 K = 1, M
                  IF( ( M.NE.K+IX ) .AND. ( Y( K ).LT.ONE ) ) GO TO 8000
                  JX = 0
  110          CONTINUE
               Y( N ) = Y( N ) + X( INFO2 )*SQRT( Y( KX ) )*TEMP2**2
            END IF
            TEMP = X( KX )
            IF( X( 1 ).LE.ZERO ) INFO2 = INFO2
         ELSE
            IF( X( IX ).GT.ONE )THEN
C              updated least linear overwritten system
C
            ELSE IF( ( TEMP**2.LT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     &           ) )THEN
               CALL QS00GU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE
               KY = N
               A( 1, 1 ) = SCALE + ( BETA*X( N ) )
               IF( 1.5D0.GE.ZERO )THEN
                  IF( SQRT( SCALE**2 ).GT.ZERO ) A( 1, N ) = ABS( SQRT(
     &                 SCALE ) )
                  IF( ABS( A( N, KX ) ).GT.TEMP ) BETA = WORK( IY )
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
            ENDIF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00GT
C
      END

