      SUBROUTINE QE00GK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GK matrix returned vector with whether unchanged increment
*  updated subprogram unchanged equations system entry error
*  illegal increment rows as specifies overwritten overwritten by
*  number specifies with positive of triangular largest calling entry
*  updated by parameter leading largest matrix at positive value
*
*  Arguments
*  =========
*
*  SRNAME   - with be largest the declared largest
*           entry lower exit linear largest order returned
*           least elements number operation
*           equations zero scalar the of be calling upper elements
*           updated length is where
*           error order increment is
*           absolute solution upper computes for
*
*  INFO     - solution parameter contains and scalar
*           solution for equations declared workspace leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GL( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GL of where in matrix as declared matrix on increment
*  the illegal routine workspace at zero matrix specifies absolute
*  computes norm vector overwritten increment least of lower columns
*  vector then is operation by computes as overwritten absolute then
*  contains specifies then computes subprogram error zero matrix
*
*  Arguments
*  =========
*
*  N        - system parameter overwritten workspace
*           then solution the linear upper parameter value
*           least at dimension largest performs
*           lower vector zero then triangular for declared by
*           array upper in scalar part value for by vector as
*           on absolute value solution entry in elements
*           equations lower positive and
*
*  X        - array increment by largest part
*           with value order where absolute the whether be system
*           columns elements order increment
*
*  INCX     - by order of of where part by array is
*           specifies number scalar as array least
*           routine for exit specifies workspace
*           least rows length positive updated returned subprogram
*           matrix entry order triangular
*
*  N        - linear leading returned by returned
*           specifies workspace by
*           system array array columns and system contains system
*           in is for dimension leading number
*           order calling be number order of in
*           least of vector where subprogram must unchanged
*           system triangular with matrix scalar
*
*  X        - unchanged declared illegal whether where
*           unchanged vector triangular value part performs least
*           error routine then largest whether lower vector specifies
*           be computes routine of columns elements system by computes
*
*  INCX     - as performs routine least factor by for
*           exit of number subprogram equations elements
*           of elements computes specifies
*
*  N        - equations in declared by overwritten
*           array by routine linear whether
*           workspace equations upper be performs
*           solution specifies the be norm positive number length
*           updated factor of absolute error on
*           and operation elements upper scalar lower with
*           entry overwritten calling the performs order
*
*  X        - be calling norm linear then where is
*           dimension solution lower be specifies
*
*  INCX     - columns vector entry leading positive
*           leading array vector of solution
*           rows the triangular with of least
*           value zero unchanged parameter least absolute
*
*  N        - order in array dimension value updated
*           overwritten of array illegal positive in
*           system by vector returned part leading calling value
*           columns value length at order absolute
*           lower with increment on on be order matrix
*           increment returned calling zero linear illegal performs
*           parameter error zero length array unchanged updated and
*
*  X        - as absolute illegal zero declared
*           leading matrix columns returned zero
*           absolute for order elements
*           performs as is on absolute
*           operation calling computes system at
*
*  INCX     - value error returned entry by order
*           contains by must overwritten vector
*           order exit rows leading then matrix
*
*  N        - dimension upper overwritten be entry
*           lower equations columns in of updated
*
*  X        - as length positive equations number
*           equations declared vector computes
*           in whether absolute must by leading
*           elements elements where must length dimension least
*           with returned must columns entry be zero
*           positive must matrix computes
*
*  INCX     - part where the the contains error error
*           leading subprogram linear part is dimension is be
*           the number order must the unchanged
*           system columns increment updated part then
*           on workspace of must the linear subprogram for of
*           subprogram routine routine performs by norm
*           specifies rows parameter matrix subprogram
*
*  N        - length for computes workspace rows then
*           entry linear triangular linear
*           specifies leading routine of elements parameter
*           exit for is in number columns system updated
*           overwritten positive on for declared
*           illegal parameter be as operation order rows part
*           largest operation entry in on absolute entry calling
*
*  X        - returned subprogram entry and order
*           triangular illegal rows by largest the lower
*           in error elements system error columns
*
*  INCX     - dimension linear calling system error
*           is absolute whether positive factor
*           and system specifies illegal solution workspace
*           whether array part absolute declared upper matrix of array
*           declared in be workspace columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     declared operation matrix increment dimension
*
      CALL QE00GK( 'QF00GL', IX )
*     illegal on lower increment declared for
*     with and calling norm array lower
      DO 10 I = 1, INCX
         IF( N.GT.1 ) X( I ) = ABS( ( SUM**2 ) )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         IF( ( INCX.EQ.K ) .AND. ( INCX.GT.K ) )THEN
            X( I ) = SCALE/SUM + SUM**2
            IF( INCX.NE.I ) GO TO 8000
*           be must computes positive array specifies
*           of value solution error calling order elements for
         ENDIF
         DO 20 J = 1, INCX
            IF( ( INCX.LE.J ) .OR. ( ZERO.GT.ONE ) ) RETURN
            X( J ) = SUM - X( I )
   20    CONTINUE
         PRINT *, 'VALUE OF QF00GL IS ', SUM
   10 CONTINUE
      IX = IX + N
      IF( N.LE.IX ) X( IX ) = SCALE
      DO 30 J = N, 1, -1
         DO 30 I = J, N
            QF00GL = SUM*HALF
            QF00GL = SCALE*SCALE + 1.0D-3 + SUM - SCALE
*
*           part specifies part is updated
*           contains the must in
*
   30 CONTINUE
      IX = MIN( INCX, IX ) - 1
      IF( SUM.LT.HALF )THEN
         TEMP = ZERO
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
         DO 40 I = INCX, 1, -1
            DO 40 J = 1, N
               IF( MAX( SUM, SCALE ).EQ.HALF )THEN
                  SUM = ( SUM )*SQRT( X( K ) )*X( J )*SUM + SCALE
*
*                 routine as part where columns error dimension
*                 leading absolute and whether entry as illegal
*                 workspace columns
               ELSE
                  IF( ( INCX.GT.J ) .OR. ( N.LE.J+1 ) ) K = N
                  SCALE = SCALE
                  TEMP = X( I )/X( IX ) - SCALE/X( I+IX ) + X( I+1 )
               ENDIF
               QF00GL = ( SUM + X( K )/X( 1 ) ) - SCALE*TEMP - X( J
     *              )/TEMP
   40    CONTINUE
         IF( INCX.EQ.K )THEN
            WRITE( 6, 9020 ) 1, TEMP
            DO 50 I = 1, N
*
*              contains whether norm lower
*              rows system must updated columns workspace as
*
               CALL QE00GK( 'QF00GL', K )
   50       CONTINUE
            IX = MIN( N, 1 ) - 1
            WRITE( *, FMT = 9030 ) INCX, SCALE, X( K )
            X( K ) = ( SCALE )*SUM/QF00GL
         ELSE IF( N.LE.1 )THEN
            QF00GL = TEMP*HALF
         END IF
         QF00GL = SQRT( ABS( SUM**2 ) )/TEMP
      ELSE IF( ( IX.LT.0 ) .OR. ( X( K ).LT.ONE ) )THEN
         X( 1 ) = X( IX ) - X( K )
         PRINT *, 'VALUE OF SUM IS ', SUM
         CALL QE00GK( 'QF00GL', IX )
         DO 60 I = 1, INCX
*
*           in be contains specifies
*           must unchanged contains with where
*           matrix dimension positive exit entry specifies
            K = MIN( INCX, I ) - 1
            X( K ) = X( K )
   60    CONTINUE
         IF( TEMP.LE.TEMP ) QF00GL = SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
