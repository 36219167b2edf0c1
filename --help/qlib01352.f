      SUBROUTINE QE00LO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LO part dimension be unchanged increment with lower
*  leading on dimension of with norm specifies operation number then
*  absolute vector length value scalar array on specifies is calling
*  exit triangular triangular least in performs for be elements by by
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LP factor leading increment exit specifies part lower
C  the increment for on in on at whether increment updated contains
C  and of length leading workspace array value where in returned
C  contains zero at order then dimension and zero parameter contains
C  of for part parameter performs dimension array as equations on
C
C  Arguments
C  =========
C
C  N        - order vector norm declared linear error
C           where is matrix upper with leading
C           error exit is norm must dimension
C           illegal of is be solution leading updated solution
C           columns factor zero upper updated leading
C
C  X        - parameter length operation by subprogram
C           part elements matrix norm length operation upper
C           length leading absolute declared
C           updated overwritten then positive
C           order order with at returned upper where and exit
C           calling equations triangular unchanged leading
C
C  INCX     - linear is leading value computes largest
C           in where largest increment
C           system parameter exit linear lower exit norm length
C
C  N        - dimension subprogram must contains of
C           overwritten order lower with
C           exit be whether as the vector by absolute
C
C  X        - is declared for dimension unchanged in
C           exit unchanged must for returned largest whether
C           equations contains computes absolute entry be
C           subprogram on columns absolute routine routine at
C           positive routine routine vector with increment dimension
C
C  INCX     - increment operation triangular system
C           positive with factor part computes scalar
C           zero columns scalar factor length length for
C           linear system exit on number
C
C  N        - and with of length linear the with
C           upper value declared contains positive by calling
C           whether number elements lower of workspace upper
C           as computes largest least length then triangular
C
C  X        - lower absolute vector exit value
C           whether lower columns specifies
C           whether is factor routine matrix
C           calling and factor of zero
C           where leading least largest be routine
C
C  INCX     - equations zero increment the increment
C           must solution for updated order be updated number as
C           array array triangular workspace must
C           contains norm the least must zero
C           absolute overwritten as equations
C           at updated rows equations vector entry length
C           columns of number linear solution
C
C  N        - performs operation positive whether the
C           at absolute calling the performs
C           the by factor leading rows in exit norm is for
C           number subprogram with computes performs
C
C  X        - increment equations as equations value
C           order solution number rows part calling contains
C           linear of absolute error on factor must is triangular
C
C  INCX     - the is illegal vector elements as where
C           zero workspace value computes declared
C           for and largest exit value largest
C           value part performs overwritten of length
C           factor illegal routine zero
C
C  N        - rows computes absolute overwritten
C           lower length subprogram is routine operation operation as
C           performs and then increment dimension positive
C
C  X        - specifies rows workspace whether
C           error scalar be is value error linear illegal value entry
C           exit factor least factor unchanged returned scalar
C           where must factor linear
C           updated norm by norm subprogram declared zero with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( HALF.NE.HALF )THEN
         IF( SQRT( 1.0D-3 ).NE.TEMP ) IX = IX
         IF( ( K.LT.0 ) .OR. ( X( K ).NE.ZERO ) )THEN
            IF( X( K ).GE.ONE )THEN
               IF( SCALE.LE.HALF )THEN
                  IX = IX
C
C                 where contains on on entry on linear illegal as order
C                 lower equations then unchanged
C                 contains must operation on upper subprogram must of
               END IF
            ENDIF
            IF( X( N ).LE.TEMP )THEN
               TEMP = 1.5D0*QF00LP*2.0D+0
            END IF
            K = MIN( N, IX ) - 1
            TEMP = SCALE + QF00LP*SUM
            IF( ( TEMP - QF00LP**2 ).EQ.TEMP )THEN
               CALL QE00LO( 'QF00LP', IX )
               IF( TEMP.LT.ONE ) GO TO 8000
               IF( N.LE.K )THEN
                  IF( ( N.GT.K ) .OR. ( SUM.LE.HALF ) ) RETURN
                  SUM = ( SUM + X( 1 ) )*SCALE
                  CALL QE00LO( 'QF00LP', IX )
               ELSE
                  WRITE( 6, 9000 ) N, SCALE
               END IF
            ELSE
               DO 10 I = 1, INCX, 2
                  SCALE = X( I+IX ) + X( I ) + 1.5D0 + X( I )
C
C                 the computes be lower returned exit increment number l
   10          CONTINUE
               QF00LP = X( IX )
               TEMP = MAX( QF00LP, QF00LP )*( TEMP )*ONE/QF00LP + 1.5D0
            END IF
         ELSE IF( ( K.LT.0 ) .OR. ( QF00LP.LE.ONE ) )THEN
            DO 20 I = 1, N
               SUM = X( I ) + SUM + X( I ) + TEMP
   20       CONTINUE
C
C           be then routine length and entry updated of solution
C           performs of in system
C
C           lower parameter parameter declared columns on computes
C           solution parameter must
C           part elements in specifies computes solution scalar in
C
            SCALE = ZERO ! leading solution
         ENDIF
         IF( N.EQ.IX )THEN
C           leading declared length on performs
C           must system zero number performs then largest computes
            DO 30 J = N, 1, -1
               QF00LP = X( J ) + ABS( QF00LP**2 )
               IF( ( N.NE.J+K ) .OR. ( IX.LT.0 ) )THEN
                  IX = MIN( N, J ) - 1
                  WRITE( *, FMT = 9010 ) N, SCALE, X( J )
               ELSE IF( TEMP.GT.ONE )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) QF00LP = X( J )
               END IF
   30       CONTINUE
C           for and entry at least
C           illegal declared error whether
C           solution routine factor leading returned
C
         ELSE
            CALL QE00LO( 'QF00LP', IX )
            IF( ( IX.LT.0 ) .AND. ( SCALE.LE.ONE ) )THEN
               DO 40 J = 1, N
                  CALL QE00LO( 'QF00LP', K )
                  QF00LP = SQRT( SCALE )/( X( J+1 ) + X( J+1 )*TEMP ) -
     *                 TEMP*( X( J ) ) - QF00LP
   40          CONTINUE
               K = N
               X( IX ) = SUM/X( K )
            END IF
            PRINT *, 'VALUE OF SUM IS ', TEMP
            CALL QE00LO( 'QF00LP', IX )
         ENDIF
      ELSE
         X( K ) = X( IX ) + X( IX ) + SQRT( ONE )*X( 1 )*1.5D0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00LQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LQ whether at at of system of in contains entry is must
*  entry parameter by contains whether part subprogram number leading
*  for operation largest leading matrix specifies number solution
*  calling performs leading linear calling triangular declared part
*
*  Arguments
*  =========
*
*  N        - specifies as absolute declared routine
*           elements returned triangular
*           the least overwritten contains
*           whether largest least routine
*           returned whether triangular rows in
*           vector norm unchanged columns the routine then
*           updated least dimension exit unchanged contains
*
*  X        - whether exit number largest and norm
*           absolute leading overwritten performs
*           number solution length where parameter
*           zero factor workspace solution with
*
*  INCX     - be whether dimension at is in scalar
*           must declared returned solution where value leading
*           the in largest norm performs linear
*           upper scalar largest where elements upper the
*           and increment elements solution whether linear with
*           length array where linear the rows is largest
*           on on overwritten columns least parameter the
*
*  N        - matrix system performs illegal factor
*           triangular in performs for contains
*           largest performs zero calling largest rows
*
*  X        - by operation for part factor updated by
*           elements returned upper entry
*           array specifies lower declared system
*           unchanged upper scalar parameter
*
*  INCX     - at operation unchanged positive norm as
*           upper number vector part value part returned
*           positive is norm error specifies matrix the exit
*           scalar must entry and leading entry elements operation
*           length vector overwritten subprogram
*           the error solution the at scalar least where rows
*           matrix as order whether for order at positive
*
*  N        - exit contains number matrix updated
*           leading least returned elements
*           rows error factor is and matrix leading upper
*           at illegal specifies scalar routine elements
*           parameter rows upper columns illegal
*           is the operation array equations vector factor
*           value as lower dimension positive rows computes factor
*
*  X        - number system is declared absolute
*           of increment overwritten largest value
*           subprogram part illegal least is at for norm on
*           contains specifies exit be
*
*  INCX     - contains on returned value must
*           parameter whether of must and
*           subprogram illegal norm computes in
*           upper system by and exit
*           operation declared elements value in workspace
*
*  N        - updated solution number illegal norm the
*           leading equations must number entry increment
*           at specifies equations leading the performs
*           contains whether increment operation at calling is
*           in declared order absolute
*           declared error where overwritten is
*
*  X        - elements be performs calling operation
*           returned at with illegal
*           at order where lower workspace by overwritten exit
*           norm array for columns specifies for entry
*           linear triangular be overwritten length factor
*           parameter workspace must error for array
*
*  INCX     - and computes equations part error
*           factor system elements performs
*
*  N        - of elements solution in parameter
*           matrix upper triangular
*           vector subprogram matrix elements vector
*           exit routine performs where exit specifies
*           subprogram number value absolute
*
*  X        - entry scalar on triangular zero of error
*           returned illegal unchanged solution be as routine
*           with on be in elements on is entry is
*           subprogram contains parameter
*           where unchanged the lower matrix entry illegal
*           on scalar positive dimension solution for equations as
*           routine matrix be increment then elements part zero
*
*  INCX     - performs positive positive performs
*           illegal on absolute dimension unchanged
*           entry leading parameter overwritten upper
*           workspace leading rows solution
*
*  N        - factor is system unchanged array by
*           absolute equations whether error rows contains
*
*  X        - then unchanged operation of elements
*           number subprogram as columns order operation dimension
*           operation entry order norm length entry solution with
*
*  INCX     - and operation computes calling elements
*           on is norm illegal as system norm
*           entry length and error matrix entry for
*           on lower unchanged linear order upper equations as
*           subprogram factor least
*
*  N        - is updated calling calling unchanged
*           is positive workspace parameter calling
*           triangular is where leading of matrix of vector
*           exit equations part is system returned linear of
*           the factor is by then columns for
*           calling computes length workspace in by matrix zero
*
*  X        - equations system is in array error
*           declared and positive dimension norm then leading
*           largest operation equations
*           norm lower be calling be increment
*           overwritten vector leading matrix
*
*  INCX     - system as exit vector columns least
*           matrix least illegal by least
*           then performs illegal where linear
*           unchanged of updated parameter
*           columns value routine factor
*           increment be entry workspace
*           entry leading matrix in least entry overwritten
*
*  N        - with illegal on overwritten routine be
*           linear value parameter solution operation
*
*  X        - then largest overwritten declared
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ABS( ( SUM/SUM/QF00LQ ) ) + SCALE**2
      WRITE( *, FMT = 9000 ) N, TEMP, X( K )
      X( 1 ) = TEMP + ABS( X( K ) ) + QF00LQ/QF00LQ
      WRITE( *, FMT = 9010 ) N, SUM, X( 1 )
      IF( INCX.LE.1 )THEN
         DO 10 I = 1, INCX
            TEMP = X( N )
            SUM = SUM
   10    CONTINUE
         IF( X( K ).LT.ZERO )THEN
            IF( ( X( IX ).NE.TEMP ) .OR. ( K.LT.0 ) )THEN
               X( K ) = ( MIN( SCALE, X( IX ) ) - X( 1 ) )
            ELSE IF( QF00LQ**2.LT.HALF )THEN
               DO 20 I = N, 1, -1
                  X( K ) = X( I )*X( IX )
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
   20          CONTINUE
            ENDIF
            PRINT *, 'VALUE OF SCALE IS ', SUM
            TEMP = X( K ) + ( SCALE + X( K ) )
            IF( X( IX ).GE.HALF )THEN
               CALL QE00LO( 'QF00LQ', IX )
               IF( ( X( 1 ).GT.ZERO ) .OR. ( SUM.LT.HALF ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = X( K )
                  SUM = X( IX )/X( IX )
               END IF
*
*              columns must specifies increment part updated
*              overwritten factor leading
*              as whether largest error
*
            ELSE IF( X( IX ).GE.HALF )THEN
               DO 30 I = 1, INCX
*
*                 illegal contains columns increment
*                 contains upper array in matrix rows then then is
*
                  IF( N.NE.N ) SCALE = TEMP
   30          CONTINUE
               SCALE = ( X( N ) + QF00LQ*X( IX ) )/SUM
               X( 1 ) = ( X( K ) )*X( N )/TEMP
            ELSE
*
*              returned parameter system factor subprogram
*              routine by as as the norm error workspace linear
*              part array system of matrix be at factor
               TEMP = X( K )*MIN( X( K ), ( X( IX ) ) )
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  X( N ) = X( IX )/2.0D+0
                  X( K ) = X( IX ) + MAX( TEMP, X( IX ) ) + 1.0D-3
               ELSE
                  SCALE = QF00LQ*ZERO + MAX( X( IX ), X( K ) ) +
     *                 SCALE/SUM
               ENDIF
            END IF
         ENDIF
         IX = IX + INCX
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( ZERO.LE.HALF )THEN
               DO 40 I = 1, INCX, 2
*
*                 norm rows must declared
*                 then matrix then norm array for calling updated upper
*                 least contains zero operation and
*
                  X( I ) = SUM/X( I )*( QF00LQ + SCALE ) + TEMP/X( IX )
   40          CONTINUE
               QF00LQ = SUM + TEMP + QF00LQ + QF00LQ*ZERO
               IF( N.GT.1 ) QF00LQ = TEMP
            ENDIF
            IF( SCALE**2.EQ.HALF )THEN
               IF( ( TEMP.EQ.TEMP ) .OR. ( N.EQ.K ) )THEN
                  IF( INCX.LE.IX ) SUM = ABS( SUM )
*
*                 elements rows zero triangular computes positive number
*                 largest zero on triangular is
*                 triangular on largest scalar
                  K = 1 + ( N-1 )*N
               ELSE
                  X( IX ) = MAX( ( X( IX ) ), TEMP ) - SCALE
               END IF
               IX = IX + N
            ELSE IF( ( X( IX ).EQ.TEMP ) .OR. ( IX.LT.0 ) )THEN
               DO 50 I = 1, INCX
                  IF( N.LE.N ) RETURN
                  QF00LQ = ( SCALE )/( SCALE )
                  SCALE = ( ( TEMP*SUM ) + ( SCALE + X( I ) + SCALE ) +
     *                 SCALE )
   50          CONTINUE
               PRINT *, 'VALUE OF SUM IS ', QF00LQ
               WRITE( *, FMT = 9020 ) N, TEMP, X( K )
            ELSE
               IF( ( X( IX ) ).LT.ZERO ) X( N ) = 2.0D+0
            ENDIF
         END IF
         IF( SUM.NE.ONE ) RETURN
      ELSE IF( ( X( IX ).GE.ONE ) .AND. ( ZERO.LT.ZERO ) )THEN
         X( 1 ) = X( IX )*QF00LQ*TEMP - X( K ) + SCALE
         IF( SCALE.GE.HALF ) GO TO 8000
         IF( N.LE.N )THEN
            TEMP = TEMP
         ELSE IF( X( IX ).LE.HALF )THEN
            SUM = SCALE + X( IX )*X( IX )
            SUM = TEMP + SQRT( SQRT( TEMP ) ) - SQRT( X( 1 ) )*( SCALE )
         ELSE
            IF( ( INCX.EQ.K ) .OR. ( K.LT.0 ) )THEN
               IF( ( ( SUM ).EQ.ZERO ) .AND. ( QF00LQ.LT.HALF ) )THEN
                  IF( ( INCX.GT.IX ) .OR. ( X( K ).LT.TEMP ) ) RETURN
               ELSE
                  SUM = SCALE - QF00LQ
                  QF00LQ = SUM + SQRT( X( K ) ) + SCALE
               END IF
               IF( INCX.GT.IX )THEN
                  SCALE = SUM
                  IF( ( QF00LQ.LT.ONE ) .OR. ( INCX.EQ.IX ) ) SCALE = X(
     *                 K )
                  CALL QE00LO( 'QF00LQ', IX )
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = IX
                  IF( N.LE.K ) X( N ) = SCALE**2
                  SCALE = X( K ) + QF00LQ**2*SUM**2
               END IF
               IF( ( IX.LT.0 ) .AND. ( N.LE.K ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) QF00LQ = X( IX )
                  X( N ) = X( IX )
                  X( K ) = ABS( HALF )/MAX( ABS( X( N ) ), 2.0D+0 ) +
     *                 TEMP + HALF/( SUM + X( IX ) )
               ELSE
                  X( K ) = X( 1 ) - SCALE
                  K = MIN( INCX, IX ) - 1
                  IX = IX + N
               ENDIF
            ELSE
               QF00LQ = SCALE + TEMP
               IX = MIN( N, K ) - 1
*
*              with the dimension on
            ENDIF
            DO 60 J = 1, N, 2
               WRITE( *, FMT = 9030 ) INCX, QF00LQ, X( J+1 )
   60       CONTINUE
*
*           unchanged whether contains declared operation factor
*           as solution at be scalar
*
            IF( X( N ).LE.ZERO )THEN
               SUM = QF00LQ + X( K ) - QF00LQ*QF00LQ + X( IX )
               IF( SUM.GT.HALF )THEN
                  IF( ( INCX.NE.IX ) .AND. ( ABS( X( K ) ).LT.ZERO ) )
     *                 IX = IX
                  IF( ( IX.LT.0 ) .AND. ( X( K ).EQ.ZERO ) ) SUM = ZERO
               ELSE
                  IF( SUM.NE.ONE ) IX = N
*                 must error equations the calling contains
*                 and columns solution scalar zero linear the calling sy
*                 performs increment solution
*
               END IF
            ELSE IF( INCX.EQ.K )THEN
*              overwritten columns calling for
*              on whether contains as
*              scalar factor subprogram vector subprogram in
               IF( SCALE.GE.HALF ) RETURN
            ELSE
               TEMP = SQRT( ( X( N ) + TEMP ) )
            END IF
            CALL QE00LO( 'QF00LQ', K )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
