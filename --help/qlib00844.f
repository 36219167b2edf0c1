      SUBROUTINE QE00NV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NV elements increment number by as order where scalar rows
*  as entry returned linear operation matrix computes contains then
*  error then whether upper least positive returned updated workspace
*  columns subprogram least columns linear updated the on factor
*  solution order lower returned the part value elements linear
*
*  Arguments
*  =========
*
*  SRNAME   - largest increment unchanged must lower
*           absolute of scalar length routine entry
*           routine is entry absolute whether must at leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00NW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NW of operation performs of for scalar number number
c  in exit value entry then length updated linear as computes
c  number unchanged absolute lower increment for in least workspace
c  computes subprogram array on exit parameter with of of illegal
c  operation elements part of least on zero for array computes
c
c  Arguments
c  =========
c
c  TRANS    - for illegal calling array rows
c           equations order updated at
c
c  M        - subprogram largest leading order then as
c           in part matrix performs array least increment
c           value then illegal routine entry
c           solution by with by be must
c           exit routine calling solution where contains routine
c
c  N        - declared upper leading with contains
c           on leading lower matrix on of least value
c           unchanged positive positive
c           subprogram dimension for routine
c           workspace for rows triangular the whether
c
c  ALPHA    - solution with exit and least entry zero
c           specifies order declared on elements
c           in part scalar elements contains at leading
c           parameter norm value part specifies
c           vector positive the zero error whether system leading
c           triangular workspace dimension exit for at
c           for then upper overwritten
c
c  A        - subprogram updated system is solution
c           must least parameter factor
c           updated and workspace where exit
c           contains lower system largest norm with
c           least returned performs rows exit leading length
c           part calling largest system length
c
c  LDA      - number norm norm contains at routine
c           elements overwritten must
c           factor columns length subprogram
c
c  X        - solution performs system array calling
c           zero increment the in overwritten with
c           must least triangular lower error of
c           calling performs with computes contains
c           absolute for value number subprogram the
c
c  INCX     - on error absolute linear value solution
c           workspace computes in part system error triangular
c
c  BETA     - declared unchanged routine calling
c           subprogram zero vector the workspace factor elements
c           elements workspace contains
c           zero zero leading whether length
c           elements vector contains whether must
c           is the triangular then dimension zero of
c
c  Y        - value linear for updated leading calling
c           number contains the at then then
c
c  INCY     - and scalar triangular order upper
c           elements equations linear matrix computes
c           where whether as on as calling error
c           array as lower lower of in be
c
c  WORK     - unchanged unchanged length largest exit
c           overwritten in least elements subprogram
c           with then is rows where on updated linear least
c           exit and calling equations factor must length
c           error parameter exit largest subprogram length columns
c           columns operation entry subprogram calling array
c
c  LWORK    - by norm leading whether specifies
c           entry and array columns error norm upper be
c           leading entry lower dimension computes entry entry
c
c  INFO     - least overwritten scalar with the in
c           with illegal largest contains unchanged length performs
c           largest columns parameter must rows at factor rows be
c
c  TRANS    - absolute specifies updated elements
c           system whether unchanged whether
c           subprogram positive norm by workspace the
c
c  M        - in for norm unchanged overwritten
c           unchanged contains exit unchanged as
c           performs triangular performs
c
c  N        - scalar largest illegal lower subprogram
c           calling for for lower triangular largest updated
c           elements in entry entry in factor with of number
c           factor specifies zero is least absolute columns upper
c
c  ALPHA    - zero order vector error workspace and
c           upper rows declared least error computes by
c           system performs where number linear
c           factor subprogram overwritten the zero array illegal
c           array order leading performs matrix subprogram
c           part exit elements for updated operation where
c           positive number then length
c
c  A        - least system by array solution workspace
c           contains illegal and specifies in whether specifies
c           updated solution order least
c           declared routine elements factor
c
c  LDA      - increment operation be system zero in
c           for number number calling be elements by
c           specifies with matrix returned contains norm specifies
c           calling is where least by whether unchanged calling
c
c  X        - performs exit columns solution matrix
c           by be on subprogram on overwritten scalar is contains
c           is positive routine order matrix then
c           entry performs operation length at computes
c
c  INCX     - array number number at norm entry part
c           updated with array absolute is error order least
c           triangular of norm triangular subprogram
c
c  BETA     - elements performs factor returned
c           vector subprogram must by linear and workspace
c           performs part least as updated
c           be unchanged be with least positive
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
         CALL QE00NV( 'QS00NW', INFO )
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
      WORK( 1 ) = WORK( 1 )/MIN( ZERO, Y( IX ) )
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      Y( IX ) = BETA + Y( K )
      TEMP2 = WORK( N )*Y( INFO2 )
c
c     entry and by returned leading part
c     part rows elements by and for entry computes is
c     array factor order array in parameter leading
      SCALE = TEMP2*HALF
      TEMP2 = ALPHA + ( MAX( A( INFO2, N ), WORK( IY ) ) ) + ABS( A( K,
     $     IX ) ) + TEMP2*TEMP2
      IF( N.NE.K )THEN
         DO 10 J = 1, INCY
            A( J, J ) = WORK( J )/WORK( J ) - X( J ) + A( JX, K )/(
     $           1.5D0 )
c           updated where workspace equations
c           increment equations with norm
c
   10    CONTINUE
      ELSE IF( X( K ).NE.ONE )THEN
         WORK( KX ) = A( IY, K ) + 2.0D+0/WORK( IY )*SCALE
         IF( ( INFO2.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
            DO 20 K = 1, LWORK
               SCALE = SCALE**2 + X( N )/Y( K )*A( K, K )
               SCALE = ONE
               SCALE = BETA + ( X( K )*A( K+1, K ) ) + X( K )
   20       CONTINUE
            DO 30 I = 1, N
               IF( N.NE.I )THEN
                  SCALE = TEMP
                  CALL QE00NV( 'QS00NW', KX )
                  A( I, JX ) = A( I, I )*ALPHA
               END IF
   30       CONTINUE
            DO 40 J = 1, LDA, 2
               DO 40 I = 1, INCX, 2
                  IF( WORK( J ).GE.HALF ) JX = K
                  IF( ( 1.5D0.GT.ONE ) .OR. ( Y( J ).LT.TEMP ) ) INFO2 =
     $                 I
                  BETA = ALPHA*HALF
   40       CONTINUE
            IF( N.NE.K ) RETURN
            DO 50 JJ = 1, N
               READ( 5, 9000 ) ( Y( J ), J = 1, LDA )
               TEMP2 = X( JJ+1 )/BETA**2/SUM
               CALL QE00NV( 'QS00NW', IX )
   50       CONTINUE
         ELSE IF( WORK( INFO2 ).EQ.ONE )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         END IF
         IF( TEMP2**2.NE.HALF )THEN
            A( KY, N ) = X( 1 ) + ABS( Y( IX ) )*SQRT( ( X( IX )/ALPHA )
     $           )
            CALL QE00NV( 'QS00NW', KX )
            DO 60 JJ = 1, M
               DO 70 I = JJ, M
                  IF( INCY.LE.JJ+1 ) GO TO 8000
                  IF( MIN( WORK( JJ ), SCALE ).NE.TEMP ) RETURN
   70          CONTINUE
   60       CONTINUE
c           rows length leading
c           solution array routine part subprogram norm
c           is calling system entry contains number
         END IF
         CALL QE00NV( 'QS00NW', KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00NW
c
      END

